// Pointer events of the interface. Each frame (interface phase) it follows the primary
// pointer (the first touch while a finger is down, else the mouse's left button), finds
// the topmost widget under it that catches hits, and delivers the hooks of Component:
//   OnPointerDown      when the press begins, to the pressed object
//   OnBeginDrag/OnDrag once the pointer has moved dragThreshold pixels while held, then
//                      OnDrag each frame it moves, to the same object
//   OnPointerUp        when the press ends (wherever the pointer is), to the pressed object
//   OnPointerClick     right after, when the release is over that same object
//   OnEndDrag          last, when a drag had begun
// It also tells what a tooltip needs: whether the mouse hovers, how long a press has
// been held without moving, and a way to let such a press end without its click.
// The object that receives the hooks is the hit widget's object, or, when that object
// only draws (its components are all interface graphics, rectangles, canvases or
// groups), the nearest ancestor that has other components: a press on a button's label
// reaches the button. Only active, enabled components get hooks.
// One per engine: Engine::Current().System<EventSystem>(); made by the first canvas or
// widget. It sets Engine::widgetCenter so that headless scripts can click widgets.
#pragma once
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

#include <glm/glm.hpp>

#include "platform/EngineSystem.h"
#include "platform/Ref.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEventData.h"

class GameObject;

class EventSystem : public EngineSystem {
public:
    EventSystem();
    static EventSystem& current();

    // Pixels the pointer must move while held before a drag begins.
    float dragThreshold = 10.0f;

    // The widget under the primary pointer found in this frame's interface phase (the
    // previous frame's while Update runs); null when none.
    GameObject* objectUnderPointer() const { return pointer_.pointerCurrentRaycast.gameObject.get(); }
    bool IsPointerOverGameObject() const { return objectUnderPointer() != nullptr; }
    // The primary pointer's state as last delivered.
    const PointerEventData& pointer() const { return pointer_; }
    // Whether a press of the primary pointer is held (begun and not yet released).
    bool pressActive() const { return pressActive_; }
    // Unscaled seconds the current press has been held with the pointer kept within
    // dragThreshold pixels of where it began; 0 with no press, and for the rest of a
    // press once the pointer went further.
    float stillPressSeconds() const;
    // Whether the mouse hovers: it is the primary pointer, no mouse button is held, and
    // it has moved since the last frame a finger was down (the mouse copy of a finger
    // that a touch screen makes never hovers).
    bool mouseHovers() const { return mouseHovers_; }
    // The press held now ends without a click: its release still reaches OnPointerUp
    // (and OnEndDrag), never OnPointerClick.
    void CancelClick() { pointer_.eligibleForClick = false; }

    // The topmost catching widget at a screen point now. Runs the click filters, which
    // may act on the call (the tutorial mask), so the event system does it once a frame.
    static GameObject* Raycast(glm::vec2 screenPoint);
    // Screen-pixel centre of a widget on an overlay canvas; none when it is inactive,
    // not a widget or on a world-space canvas.
    static std::optional<glm::vec2> WidgetCenter(GameObject& object);
    // The object that receives the hooks for a hit widget (see above).
    static GameObject* HandlerFor(GameObject* hit);

    // At the start of the frame: lays out every rectangle of the overlay canvases for
    // the current screen size, so game code reading Transforms sees fresh placements.
    void PhysicsPhase(float scaledDt) override;
    // Every canvas of the engine, alive or not yet destroyed, listed by its render mode
    // (as last assigned) in creation order. Those unregistered leave the lists together
    // at their next reading (one pass however many enemies, each with its health bar's
    // canvas, fell in the frame).
    void RegisterCanvas(Canvas& canvas);
    void UnregisterCanvas(Canvas& canvas);
    // A registered canvas was given a different render mode (it was `from`).
    void RenderModeChanged(Canvas& canvas, RenderMode from);
    const std::vector<Canvas*>& canvases(RenderMode mode) const;
    // The objects that carry a registered canvas (one entry per canvas).
    const std::unordered_multiset<const GameObject*>& canvasObjects() const { return canvasObjects_; }

    void InterfacePhase() override;
    void OnObjectDeactivated(GameObject& object) override;

private:
    struct PointerSample {
        bool present = false;
        int id = -1;
        glm::vec2 position{0.0f};
        bool wentDown = false;
        bool held = false;
        bool wentUp = false;
    };
    PointerSample SamplePrimaryPointer();
    void Press();
    void Drag();
    void Release();
    void FollowStillness();
    void FollowHover(const PointerSample& sample);

    // The canvases of one render mode. Registered in Awake, removed in OnDestroy: entered
    // in `leaving` then, and dropped from `canvases` before the list is read, a canvas
    // registers (whose memory may be a left one's) or changes mode. Sorted by
    // Canvas::registration_.
    struct CanvasList {
        std::vector<Canvas*> canvases;
        std::vector<const Canvas*> leaving;
        void DropLeaving();
        std::vector<Canvas*>::iterator PlaceOf(const Canvas& canvas);
    };
    CanvasList& ListOf(RenderMode mode) const { return mode == RenderMode::WorldSpace ? worldCanvases_ : overlayCanvases_; }

    mutable CanvasList overlayCanvases_;
    mutable CanvasList worldCanvases_;
    uint64_t registrations_ = 0;
    std::unordered_multiset<const GameObject*> canvasObjects_;
    PointerEventData pointer_;
    bool pressActive_ = false;
    int trackedTouch_ = -1;  // finger id of the touch driving the pointer, -1 for the mouse
    bool hasLastPosition_ = false;
    double pressStart_ = 0.0;    // unscaled time the current press began
    bool pressWandered_ = false; // the current press went dragThreshold from its start
    bool mouseMovedSinceTouch_ = false;
    glm::vec2 lastMouse_{0.0f};
    bool mouseHovers_ = false;
};
