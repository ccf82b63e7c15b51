// The rectangle of an interface object, laid out in its parent's rectangle by anchors
// (fractions of the parent's size), a pivot (fraction of its own size) and offsets, as
// in the usual canvas layout of game engines:
//   size = parentSize * (anchorMax - anchorMin) + sizeDelta
//   the pivot sits at anchoredPosition from the anchor reference point
//   (the anchors' rectangle at the pivot fraction).
// The object's Transform stays the truth for placement: writing its position (a dragged
// card following the pointer) is read back into anchoredPosition, and the rectangle
// writes the Transform when its anchors, offsets or parent size change. Under a canvas
// drawn over the screen, world coordinates are screen pixels (origin bottom-left).
//
// Re-parent with SetParent below. A plain Transform::SetParent is noticed too: when it
// kept the world placement (local values changed) the rectangle keeps its size; when
// it kept the local values, the rectangle keeps anchoredPosition and sizeDelta.
#pragma once
#include <array>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Component.h"

class Canvas;

class GameObject;

// A rectangle in some local space: lower-left corner and size.
struct UIRect {
    float x = 0, y = 0, width = 0, height = 0;
    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(glm::vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

class RectTransform : public Component {
public:
    // The object's rectangle, added (centred, size 0) when it has none.
    static RectTransform& Of(GameObject& object);

    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 anchoredPosition();
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    // Lower-left and upper-right corners relative to the anchors' corners.
    glm::vec2 offsetMin();
    glm::vec2 offsetMax();
    void SetAnchorMin(glm::vec2 value);
    void SetAnchorMax(glm::vec2 value);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 value);
    void SetAnchoredPosition(glm::vec2 value);
    void SetSizeDelta(glm::vec2 value);
    void SetOffsetMin(glm::vec2 value);
    void SetOffsetMax(glm::vec2 value);
    // Anchors at the parent's corners and both offsets zero: the rectangle covers its parent.
    void StretchToFillParent();

    // The rectangle in its own local space (the pivot at the origin).
    UIRect rect();
    // Corners in world space (screen pixels under an overlay canvas), in the order
    // bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> GetWorldCorners();
    // Centre of the world corners.
    glm::vec3 worldCenter();
    // Whether a screen point lies inside the rectangle (overlay canvases only; false
    // for a rectangle on a world-space canvas or on none).
    bool ContainsScreenPoint(glm::vec2 screenPoint);
    // The screen point in this rectangle's local space (the pivot at the origin, units
    // of the rectangle): false when the rectangle is not on an overlay canvas or faces
    // away from the screen.
    bool ScreenPointToLocalPointInRectangle(glm::vec2 screenPoint, glm::vec2& localPoint);

    // Re-parents; worldPositionStays keeps the rectangle where it is on screen (and its
    // size), otherwise anchoredPosition and sizeDelta are kept in the new parent.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    void SetParent(GameObject& parent, bool worldPositionStays = true);

    // Reconciles the rectangle with its Transform (see above); the geometry queries do
    // this themselves, for the rectangle and its ancestors.
    void Sync();
    // Reconciles every rectangle of a root canvas's active tree, parents before children,
    // reading each parent's size once: the same placements as a Sync of each in turn.
    static void LayOutTree(GameObject& root);

private:
    friend class Canvas;  // a root overlay canvas sets its own rectangle to the screen
    struct ParentFrame {
        glm::vec2 size{0.0f};
        glm::vec2 pivot{0.5f};
    };
    // How a change of parent found by Reconcile is read: Detect tells the two others
    // apart by whether the Transform's local values changed.
    enum class ReparentRule { Detect, WorldKept, LocalKept };
    ParentFrame parentFrame();
    RectTransform* parentRect() const;
    glm::vec2 size();
    glm::vec2 anchorReference(const ParentFrame& parent) const;
    // The part of the size that the anchors take from the parent's size.
    glm::vec2 anchorSpan(const ParentFrame& parent) const;
    ParentFrame Reconcile(ReparentRule rule);
    // Reconcile in a parent frame already known; true when it read a Transform write
    // back into anchoredPosition (the Transform is put on the rectangle at the next one).
    bool ReconcileIn(ReparentRule rule, const ParentFrame& parent);
    void FitIfRootOverlayCanvas();
    ParentFrame frameForChildren(const ParentFrame& parent) const { return {anchorSpan(parent) + sizeDelta_, pivot_}; }
    static void LayOutChildren(const Transform& t, const ParentFrame& frame);
    void WriteLocalPosition(const ParentFrame& parent);
    void Record(const ParentFrame& parent);
    // Writes the Transform from the rectangle's values and remembers what it wrote.
    void Apply();

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 sizeDelta_{0.0f};
    // What this rectangle last wrote to (or read from) its Transform, to notice writes
    // made through the Transform itself.
    bool tracking_ = false;
    const Transform* lastParent_ = nullptr;
    glm::vec3 lastLocalPosition_{0.0f};
    glm::quat lastLocalRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 lastLocalScale_{1.0f};
    glm::vec2 lastSize_{0.0f};
};
