/*
 * Turns mouse and touch input into press, drag, click and hover state, and keeps the lists of
 * canvases that hit tests and layout walk. Once a frame InterfacePhase samples one pointer, casts
 * it against the overlay canvases from front to back, and runs Press, Drag and Release on the
 * result. These share pointer_, whose references OnObjectDeactivated clears when their objects go
 * inactive during a press. pressActive_ stays true from Press to the end of Release. A canvas that
 * unregisters is first just noted as leaving, so DropLeaving has to run before a list is read or
 * changed.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace {
using Hook = void (Component::*)(PointerEventData&);

// Components that only draw or lay out: an object that has nothing else passes the
// pointer's hooks on to its parent.
bool OnlyDraws(const Component& c) {
    return dynamic_cast<const RectTransform*>(&c) || dynamic_cast<const Graphic*>(&c) ||
           dynamic_cast<const Canvas*>(&c) || dynamic_cast<const CanvasGroup*>(&c);
}

void Deliver(const ObjectRef& target, Hook hook, PointerEventData& data) {
    GameObject* object = target.get();
    if (!object) return;
    // Hooks may add or remove components; call those present now, if still alive.
    std::vector<Ref<Component>> receivers;
    for (Component* c : object->GetComponents<Component>()) receivers.emplace_back(c);
    for (const Ref<Component>& ref : receivers)
        if (Component* c = ref.get(); c && c->isActiveAndEnabled()) (c->*hook)(data);
}

bool IsWithin(const ObjectRef& ref, const GameObject& ancestor) {
    GameObject* object = ref.get();
    return object && object->transform().IsChildOf(ancestor.transform());
}
}  // namespace

EventSystem::EventSystem() {
    Engine::Current().widgetCenter = [](GameObject& object) { return WidgetCenter(object); };
}

EventSystem& EventSystem::current() { return Engine::Current().System<EventSystem>(); }

// Both loops run backwards, from the front widget to the back, and stop at the first catch, so
// click filters of widgets further back are not asked.
GameObject* EventSystem::Raycast(glm::vec2 screenPoint) {
    std::vector<Canvas*> canvases = Canvas::OverlayCanvasesInDrawOrder();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        std::vector<Graphic*> graphics = (*canvas)->GraphicsInDrawOrder();
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
            if ((*g)->CatchesPointerAt(screenPoint)) return &(*g)->gameObject();
    }
    return nullptr;
}

std::optional<glm::vec2> EventSystem::WidgetCenter(GameObject& object) {
    if (!object.activeInHierarchy()) return std::nullopt;
    auto* rect = object.GetComponent<RectTransform>();
    Canvas* canvas = Canvas::Of(object);
    if (!rect || !canvas || !canvas->isOverlay()) return std::nullopt;
    glm::vec3 centre = rect->worldCenter();
    return glm::vec2(centre.x, centre.y);
}

// When no object up the hierarchy has a component that does more than draw, the hit object itself
// is returned; a null hit gives null.
GameObject* EventSystem::HandlerFor(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        for (Component* c : o->GetComponents<Component>())
            if (!OnlyDraws(*c)) return o;
    return hit;
}

EventSystem::PointerSample EventSystem::SamplePrimaryPointer() {
    const InputState& input = Engine::Current().input();
    PointerSample s;
    s.present = true;
    if (trackedTouch_ >= 0) {
        // A finger missing from this frame's touches counts as lifted at its last known position,
        // because wentUp starts true and is only revised when the finger is found.
        s.id = trackedTouch_;
        s.position = pointer_.position;
        s.wentUp = true;
        for (const Touch& t : input.touches)
            if (t.fingerId == trackedTouch_) {
                s.position = t.position;
                s.held = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
                s.wentUp = !s.held;
            }
        // The sample keeps the finger's id after tracking ends, so InterfacePhase can still match
        // this release to its press.
        if (s.wentUp) trackedTouch_ = -1;
        return s;
    }
    // A press begun with the mouse keeps the pointer until its release, even if a finger lands
    // meanwhile.
    bool mousePressActive = pressActive_ && pointer_.pointerId == -1;
    if (!input.touches.empty() && !mousePressActive) {
        const Touch& first = input.touches.front();
        s.id = first.fingerId;
        s.position = first.position;
        // Only a touch seen in its first phase starts a press; one already under way just moves
        // the pointer.
        if (first.phase == TouchPhase::Began) {
            trackedTouch_ = first.fingerId;
            s.wentDown = s.held = true;
        }
        return s;
    }
    s.position = input.mousePosition;
    s.wentDown = input.mouseDown[0];
    s.held = input.mouseHeld[0];
    s.wentUp = input.mouseUp[0];
    return s;
}

void EventSystem::PhysicsPhase(float) {
    for (Canvas* canvas : Canvas::OverlayCanvasesInDrawOrder()) RectTransform::LayOutTree(canvas->gameObject());
}

void EventSystem::InterfacePhase() {
    PointerSample s = SamplePrimaryPointer();
    // Must come before the position is overwritten; the first frame has nothing to compare with
    // and reports no movement.
    pointer_.delta = hasLastPosition_ ? s.position - pointer_.position : glm::vec2(0.0f);
    pointer_.position = s.position;
    hasLastPosition_ = true;
    // The id is frozen during a press, so that a release is accepted only from the pointer that
    // began it.
    if (!pressActive_) pointer_.pointerId = s.id;
    pointer_.pointerCurrentRaycast = {Raycast(s.position), s.position};
    if (s.wentDown && !pressActive_) Press();
    // Runs after Press, so hovering stops in the frame a press begins, and before Release, so it
    // cannot resume until the frame after.
    FollowStillness();
    FollowHover(s);
    if (pressActive_ && s.held) Drag();
    if (pressActive_ && s.wentUp && s.id == pointer_.pointerId) Release();
}

float EventSystem::stillPressSeconds() const {
    if (!pressActive_ || pressWandered_) return 0.0f;
    return static_cast<float>(Engine::Current().clock().unscaledTime - pressStart_);
}

void EventSystem::FollowStillness() {
    // Stays set until the next Press: coming back to the starting point does not make the press
    // still again.
    if (pressActive_ && glm::length(pointer_.position - pointer_.pressPosition) >= dragThreshold) pressWandered_ = true;
}

// A touch disarms the hover until the mouse moves with no finger down.
void EventSystem::FollowHover(const PointerSample& sample) {
    const InputState& input = Engine::Current().input();
    if (!input.touches.empty())
        mouseMovedSinceTouch_ = false;
    else if (input.mousePosition != lastMouse_)
        mouseMovedSinceTouch_ = true;
    lastMouse_ = input.mousePosition;
    bool buttonHeld = false;
    for (bool held : input.mouseHeld) buttonHeld = buttonHeld || held;
    mouseHovers_ = mouseMovedSinceTouch_ && sample.id == -1 && !pressActive_ && !buttonHeld;
}

void EventSystem::Press() {
    pressActive_ = true;
    pressStart_ = Engine::Current().clock().unscaledTime;
    pressWandered_ = false;
    pointer_.button = PointerButton::Left;
    pointer_.pressPosition = pointer_.position;
    pointer_.pointerPressRaycast = pointer_.pointerCurrentRaycast;
    pointer_.rawPointerPress = pointer_.pointerCurrentRaycast.gameObject;
    pointer_.pointerPress = HandlerFor(pointer_.rawPointerPress.get());
    pointer_.pointerDrag = pointer_.pointerPress;
    // Set before OnPointerDown is delivered, so a CancelClick made inside that hook holds.
    pointer_.eligibleForClick = true;
    pointer_.dragging = false;
    Deliver(pointer_.pointerPress, &Component::OnPointerDown, pointer_);
}

void EventSystem::Drag() {
    if (!pointer_.pointerDrag) return;
    bool began = false;
    // With the default threshold of 10, a press at (100, 100) becomes a drag at (106, 108),
    // exactly 10 pixels away.
    if (!pointer_.dragging && glm::length(pointer_.position - pointer_.pressPosition) >= dragThreshold) {
        pointer_.dragging = began = true;
        Deliver(pointer_.pointerDrag, &Component::OnBeginDrag, pointer_);
    }
    // The frame that begins a drag also sends OnDrag; dragging is tested again because it may have
    // been cleared during OnBeginDrag.
    if (pointer_.dragging && (began || pointer_.delta != glm::vec2(0.0f)))
        Deliver(pointer_.pointerDrag, &Component::OnDrag, pointer_);
}

void EventSystem::Release() {
    Deliver(pointer_.pointerPress, &Component::OnPointerUp, pointer_);
    GameObject* releasedOn = HandlerFor(pointer_.pointerCurrentRaycast.gameObject.get());
    // The null test matters: a press and release over empty space would otherwise compare equal,
    // null with null.
    if (pointer_.eligibleForClick && pointer_.pointerPress && releasedOn == pointer_.pointerPress.get())
        Deliver(pointer_.pointerPress, &Component::OnPointerClick, pointer_);
    if (pointer_.dragging) Deliver(pointer_.pointerDrag, &Component::OnEndDrag, pointer_);
    // The press state is cleared after the last hook, so the hooks above still see the press they
    // belong to.
    pressActive_ = false;
    pointer_.pointerPress = nullptr;
    pointer_.rawPointerPress = nullptr;
    pointer_.pointerDrag = nullptr;
    pointer_.eligibleForClick = false;
    pointer_.dragging = false;
}

// Forgets the object without ending the press: pressActive_ stays true until the release, which
// then has no target for the cleared references.
void EventSystem::OnObjectDeactivated(GameObject& object) {
    if (IsWithin(pointer_.pointerPress, object)) {
        pointer_.pointerPress = nullptr;
        pointer_.eligibleForClick = false;
    }
    if (IsWithin(pointer_.rawPointerPress, object)) pointer_.rawPointerPress = nullptr;
    if (IsWithin(pointer_.pointerDrag, object)) {
        pointer_.pointerDrag = nullptr;
        pointer_.dragging = false;
    }
    if (IsWithin(pointer_.pointerCurrentRaycast.gameObject, object)) pointer_.pointerCurrentRaycast.gameObject = nullptr;
}

void EventSystem::RegisterCanvas(Canvas& canvas) {
    CanvasList& list = ListOf(canvas.renderMode);
    // A new canvas may reuse the address of one that left; a late drop would remove the new entry
    // as well.
    list.DropLeaving();
    // Numbers start at 1 and only grow, so appending keeps the list sorted.
    canvas.registration_ = ++registrations_;
    list.canvases.push_back(&canvas);
    canvasObjects_.insert(&canvas.gameObject());
}

void EventSystem::UnregisterCanvas(Canvas& canvas) {
    // The entry stays in the list while its number becomes 0, so the list is out of order until
    // DropLeaving runs.
    ListOf(canvas.renderMode).leaving.push_back(&canvas);
    canvas.registration_ = 0;
    // Erases a single entry through its iterator; erasing by key would remove the entries of other
    // canvases on the same object too.
    if (auto it = canvasObjects_.find(&canvas.gameObject()); it != canvasObjects_.end()) canvasObjects_.erase(it);
}

// The canvas must already hold its new mode and still have its registration number, which decides
// its place in the new list: number 7 joining 2, 5 and 9 goes before 9.
void EventSystem::RenderModeChanged(Canvas& canvas, RenderMode from) {
    CanvasList& old = ListOf(from);
    old.DropLeaving();
    // PlaceOf gives the first entry whose number is not lower, which may be another canvas, hence
    // the identity check.
    if (auto at = old.PlaceOf(canvas); at != old.canvases.end() && *at == &canvas) old.canvases.erase(at);
    CanvasList& now = ListOf(canvas.renderMode);
    now.DropLeaving();
    now.canvases.insert(now.PlaceOf(canvas), &canvas);
}

// Returns the live list, not a copy, so registering a canvas or changing its mode can invalidate
// iterators into it.
const std::vector<Canvas*>& EventSystem::canvases(RenderMode mode) const {
    CanvasList& list = ListOf(mode);
    list.DropLeaving();
    return list.canvases;
}

// The entries are compared, not read: a left canvas may be gone already.
void EventSystem::CanvasList::DropLeaving() {
    if (leaving.empty()) return;
    // Sorting the leavers lets one pass over the canvases test each by binary search.
    std::sort(leaving.begin(), leaving.end());
    std::erase_if(canvases, [this](const Canvas* c) { return std::binary_search(leaving.begin(), leaving.end(), c); });
    leaving.clear();
}

// The list is sorted by registration, so a canvas's place is found by halving.
std::vector<Canvas*>::iterator EventSystem::CanvasList::PlaceOf(const Canvas& canvas) {
    return std::lower_bound(canvases.begin(), canvases.end(), canvas.registration_,
                            [](const Canvas* c, uint64_t registration) { return c->registration_ < registration; });
}
