/*
 * Keeps a rectangle's anchors, pivot and offsets in step with the object's Transform. Reconcile
 * compares the Transform with the values saved by Record: a changed local position is read into
 * anchoredPosition_, otherwise the anchored position is written out. Setters first Sync, then
 * change fields, then Apply, so that a pending Transform write is absorbed before it would be
 * overwritten. Reading a size reconciles the ancestor rectangles through parentFrame, while
 * LayOutTree walks downwards and hands each parent's frame to its children.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"

namespace {
glm::vec2 xy(glm::vec3 v) { return {v.x, v.y}; }

bool HasActiveChildRect(const Transform& t) {
    for (int i = 0; i < t.childCount(); ++i) {
        const GameObject& child = t.GetChild(i).gameObject();
        if (child.activeInHierarchy() && child.GetComponent<RectTransform>()) return true;
    }
    return false;
}
}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
    return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

// Without a parent rectangle the frame has size 0 and pivot 0.5, so anchors contribute nothing and
// sizeDelta_ is the whole size.
RectTransform::ParentFrame RectTransform::parentFrame() {
    RectTransform* parent = parentRect();
    if (!parent) return {};
    return {parent->size(), parent->pivot_};
}

// Measured from the parent's pivot, which is the origin of the child's local position. For a
// parent 100 wide with pivot 0.5, anchors 0 to 1 and an own pivot of 0.25 give -50 + 100 * 0.25 =
// -25.
glm::vec2 RectTransform::anchorReference(const ParentFrame& parent) const {
    glm::vec2 parentLowerLeft = -parent.pivot * parent.size;
    return parentLowerLeft + parent.size * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

glm::vec2 RectTransform::anchorSpan(const ParentFrame& parent) const { return parent.size * (anchorMax_ - anchorMin_); }

glm::vec2 RectTransform::size() {
    // Must come before sizeDelta_ is read below.
    ParentFrame parent = Reconcile(ReparentRule::Detect);  // may change sizeDelta_
    return anchorSpan(parent) + sizeDelta_;
}

void RectTransform::Sync() { Reconcile(ReparentRule::Detect); }

void RectTransform::FitIfRootOverlayCanvas() {
    if (auto* canvas = gameObject().GetComponent<Canvas>();
        canvas && canvas->isRootCanvas() && canvas->renderMode == RenderMode::ScreenSpaceOverlay)
        canvas->FitToScreen();
}

RectTransform::ParentFrame RectTransform::Reconcile(ReparentRule rule) {
    // Runs before the comparison, so that a root overlay canvas is reconciled with its screen
    // rectangle.
    FitIfRootOverlayCanvas();
    ParentFrame parent = parentFrame();
    ReconcileIn(rule, parent);
    return parent;
}

bool RectTransform::ReconcileIn(ReparentRule rule, const ParentFrame& parent) {
    const Transform& t = transform();
    // Before the first Record there is no earlier parent to compare with, so a first call is not
    // taken for a re-parenting.
    bool reparented = tracking_ && t.parent() != lastParent_;
    // An exact comparison, since Record stored the very values. Before the first Record the stored
    // position is zero, so a Transform already placed elsewhere is read rather than overwritten.
    bool moved = t.localPosition() != lastLocalPosition_;
    if (reparented && rule == ReparentRule::Detect) {
        bool localKept = !moved && t.localRotation() == lastLocalRotation_ && t.localScale() == lastLocalScale_;
        rule = localKept ? ReparentRule::LocalKept : ReparentRule::WorldKept;
    }
    if (reparented && rule == ReparentRule::WorldKept) {
        // Keeps the old size under the new parent: a last size of 100 where the anchors now span
        // 200 gives a sizeDelta_ of -100. Setting moved makes the anchored position follow from
        // the Transform, even if the local position happens to be equal.
        sizeDelta_ = lastSize_ - anchorSpan(parent);
        moved = true;
    }
    if (moved)
        anchoredPosition_ = xy(t.localPosition()) - anchorReference(parent);
    else
        WriteLocalPosition(parent);
    // Without this the same Transform write would be read again on the next call.
    Record(parent);
    return moved;
}

// A Sync of each rectangle in turn reconciles every ancestor rectangle again first (the
// sizes are read through them), so a rectangle with a rectangle among its active children
// was reconciled a second time: that one puts a Transform write read back by the first
// on the rectangle (later ones change nothing), and is repeated here when it can matter.
void RectTransform::LayOutTree(GameObject& root) {
    if (!root.activeInHierarchy()) return;
    ParentFrame forChildren;
    if (auto* rect = root.GetComponent<RectTransform>()) {
        ParentFrame own = rect->Reconcile(ReparentRule::Detect);
        if (HasActiveChildRect(root.transform())) own = rect->Reconcile(ReparentRule::Detect);
        forChildren = rect->frameForChildren(own);
    }
    LayOutChildren(root.transform(), forChildren);
}

// Below the tree's root canvas no rectangle is a root canvas, so none is fitted to the screen.
void RectTransform::LayOutChildren(const Transform& t, const ParentFrame& frame) {
    for (int i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.GetChild(i).gameObject();
        if (!child.activeInHierarchy()) continue;
        // A child without a rectangle passes on the default frame, the same one parentFrame gives
        // for such a parent.
        ParentFrame forChildren;
        if (auto* rect = child.GetComponent<RectTransform>()) {
            if (rect->ReconcileIn(ReparentRule::Detect, frame) && HasActiveChildRect(child.transform()))
                rect->ReconcileIn(ReparentRule::Detect, frame);
            forChildren = rect->frameForChildren(frame);
        }
        LayOutChildren(child.transform(), forChildren);
    }
}

void RectTransform::WriteLocalPosition(const ParentFrame& parent) {
    Transform& t = transform();
    glm::vec3 local = t.localPosition();
    glm::vec2 placed = anchorReference(parent) + anchoredPosition_;
    // Writes only on a difference, and keeps z, which the layout does not control.
    if (local.x != placed.x || local.y != placed.y) t.SetLocalPosition({placed.x, placed.y, local.z});
}

void RectTransform::Record(const ParentFrame& parent) {
    const Transform& t = transform();
    tracking_ = true;
    lastParent_ = t.parent();
    lastLocalPosition_ = t.localPosition();
    lastLocalRotation_ = t.localRotation();
    lastLocalScale_ = t.localScale();
    lastSize_ = anchorSpan(parent) + sizeDelta_;
}

// Does not look for outside Transform writes: callers must Sync before changing fields, or a
// pending move is lost here.
void RectTransform::Apply() {
    ParentFrame parent = parentFrame();
    WriteLocalPosition(parent);
    Record(parent);
}

glm::vec2 RectTransform::anchoredPosition() {
    Sync();
    return anchoredPosition_;
}

glm::vec2 RectTransform::offsetMin() {
    Sync();
    return anchoredPosition_ - sizeDelta_ * pivot_;
}

glm::vec2 RectTransform::offsetMax() {
    Sync();
    return anchoredPosition_ + sizeDelta_ * (glm::vec2(1.0f) - pivot_);
}

void RectTransform::SetAnchorMin(glm::vec2 value) { SetAnchors(value, anchorMax_); }
void RectTransform::SetAnchorMax(glm::vec2 value) { SetAnchors(anchorMin_, value); }

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    Sync();
    anchorMin_ = min;
    anchorMax_ = max;
    Apply();
}

void RectTransform::SetPivot(glm::vec2 value) {
    Sync();
    pivot_ = value;
    Apply();
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    Sync();
    anchoredPosition_ = value;
    Apply();
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
    Sync();
    sizeDelta_ = value;
    Apply();
}

void RectTransform::SetOffsetMin(glm::vec2 value) {
    glm::vec2 change = value - offsetMin();
    sizeDelta_ -= change;
    anchoredPosition_ += change * (glm::vec2(1.0f) - pivot_);
    Apply();
}

// The mirror case: the position shifts by the pivot's share of the growth, so offsetMin stays put.
void RectTransform::SetOffsetMax(glm::vec2 value) {
    glm::vec2 change = value - offsetMax();
    sizeDelta_ += change;
    anchoredPosition_ += change * pivot_;
    Apply();
}

void RectTransform::StretchToFillParent() {
    Sync();
    anchorMin_ = glm::vec2(0.0f);
    anchorMax_ = glm::vec2(1.0f);
    sizeDelta_ = glm::vec2(0.0f);
    anchoredPosition_ = glm::vec2(0.0f);
    Apply();
}

UIRect RectTransform::rect() {
    glm::vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() {
    // Calling rect first also brings the Transform up to date before the corners go through it.
    UIRect r = rect();
    const Transform& t = transform();
    return {t.TransformPoint({r.x, r.y, 0.0f}), t.TransformPoint({r.x, r.y + r.height, 0.0f}),
            t.TransformPoint({r.x + r.width, r.y + r.height, 0.0f}), t.TransformPoint({r.x + r.width, r.y, 0.0f})};
}

glm::vec3 RectTransform::worldCenter() {
    auto c = GetWorldCorners();
    // Opposite corners, so their midpoint is the centre under rotation too.
    return (c[0] + c[2]) * 0.5f;
}

bool RectTransform::ScreenPointToLocalPointInRectangle(glm::vec2 screenPoint, glm::vec2& localPoint) {
    Canvas* canvas = Canvas::Of(gameObject());
    if (!canvas || !canvas->isOverlay()) return false;
    Sync();
    // A ray into the screen through the point, met with the rectangle's plane.
    const Transform& t = transform();
    glm::vec3 planePoint = t.position();
    glm::vec3 normal = t.rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    glm::vec3 origin(screenPoint, 0.0f);
    glm::vec3 direction(0.0f, 0.0f, 1.0f);
    float facing = glm::dot(direction, normal);
    // The plane is edge-on to the ray, so there is no single meeting point and the division would
    // blow up.
    if (std::abs(facing) < 1e-6f) return false;
    // May be negative, so a plane on either side of z = 0 is met.
    float distance = glm::dot(planePoint - origin, normal) / facing;
    localPoint = xy(t.InverseTransformPoint(origin + direction * distance));
    return true;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) {
    glm::vec2 local;
    return ScreenPointToLocalPointInRectangle(screenPoint, local) && rect().Contains(local);
}

void RectTransform::SetParent(Transform* parent, bool worldPositionStays) {
    // Absorbs pending Transform writes under the old parent and records the size that WorldKept
    // restores.
    Sync();
    transform().SetParent(parent, worldPositionStays);
    // The rule is given outright, because Detect would take a world-keeping move for LocalKept if
    // the local values came out equal.
    Reconcile(worldPositionStays ? ReparentRule::WorldKept : ReparentRule::LocalKept);
}

void RectTransform::SetParent(GameObject& parent, bool worldPositionStays) {
    SetParent(&parent.transform(), worldPositionStays);
}
