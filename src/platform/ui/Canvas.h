// A layer of interface widgets. A canvas drawn over the screen (overlay) is laid out in
// reference units of a 1280x720 screen and scaled to the real screen by
//   scaleFactor = min(screenWidth / 1280, screenHeight / 720)
// so the whole 1280x720 layout always fits: a phone held sideways (wider than 16:9)
// matches the height and gains width, a squarer desktop window matches the width and
// gains height. The canvas object sits at the screen centre with that scale, so world
// coordinates of its widgets are screen pixels. Overlay canvases are drawn in the order
// of `sortingOrder`, then of the hierarchy; inside a canvas, in hierarchy order with
// later siblings on top. A canvas under another canvas is part of that one.
// A world-space canvas stands in the world and follows its object (health bars above
// enemies and the castle); its widgets never catch the pointer.
// `renderMode` reads and assigns like a plain value; an assignment is seen at once by
// the event system, which keeps overlay and world-space canvases in separate lists so
// that the pointer and the overlay layout never walk the thousands of health bars.
#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"

class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Component {
public:
    // The render mode of one canvas: assigning a different mode tells the event system.
    class RenderModeField {
    public:
        explicit RenderModeField(Canvas& canvas) : canvas_(canvas) {}
        RenderModeField(const RenderModeField&) = delete;
        RenderModeField& operator=(const RenderModeField& other) { return *this = RenderMode(other); }
        RenderModeField& operator=(RenderMode mode);
        operator RenderMode() const { return mode_; }
        bool operator==(RenderMode mode) const { return mode_ == mode; }

    private:
        Canvas& canvas_;
        RenderMode mode_ = RenderMode::ScreenSpaceOverlay;
    };

    static constexpr glm::vec2 kReferenceResolution{1280.0f, 720.0f};

    Canvas() : renderMode(*this) {}

    RenderModeField renderMode;
    int sortingOrder = 0;

    void Awake() override;
    void OnDestroy() override;

    // Screen pixels per reference unit (1 for a world-space canvas).
    float scaleFactor() const;
    static float ScaleFactorFor(int screenWidth, int screenHeight);
    bool isRootCanvas() const;
    // The outermost canvas this one belongs to (itself when it is a root).
    Canvas& rootCanvas() const;
    // Whether the canvas (through its root) is drawn over the screen.
    bool isOverlay() const { return rootCanvas().renderMode == RenderMode::ScreenSpaceOverlay; }
    RectTransform& rectTransform() const;

    // The active, enabled widgets of this canvas, back to front.
    std::vector<Graphic*> GraphicsInDrawOrder() const;

    // Root canvases of the current engine over the screen, back to front.
    static std::vector<Canvas*> OverlayCanvasesInDrawOrder();
    // Root world-space canvases (the renderer sorts them by depth).
    static std::vector<Canvas*> WorldCanvases();
    // The canvas an object belongs to: the nearest one up its hierarchy, or null.
    static Canvas* Of(const GameObject& object);

    // Places a root overlay canvas over the screen; its rectangle calls this.
    void FitToScreen();

private:
    friend class EventSystem;
    // Place in the event system's creation order; 0 while not registered.
    uint64_t registration_ = 0;
};
