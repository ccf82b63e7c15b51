// Base of every behaviour attached to a GameObject: lifecycle hooks, the handler
// table for named messages, delayed calls by name and timed routines.
//
// Hook order: Awake at creation (after a whole template or scene is built), then
// OnEnable if active; Start once before the first Update, on the next frame's update
// pass; Update every frame while active and enabled; OnDisable when deactivated;
// OnDestroy at the end of the frame of destruction.
#pragma once
#include <cstdint>
#include <string>

#include "platform/Message.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class GameObject;
class Transform;
class Collider;
struct Collision;
struct PointerEventData;

// Which optional hooks a class overrides; computed at compile time by AddComponent.
enum ComponentHooks : unsigned {
    kHookUpdate = 1u << 0,
    kHookLateUpdate = 1u << 1,
    kHookFixedUpdate = 1u << 2,
    kHookTrigger = 1u << 3,    // OnTriggerEnter or OnTriggerExit
    kHookCollision = 1u << 4,  // OnCollisionEnter
    kHookPrefetchUpdate = 1u << 5,
};

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    // Called a few places before Update in the same pass, so that a component whose
    // update reads memory far from itself (other objects' transforms, other components)
    // can ask for it early: with thousands of enemies those waits then overlap. It may
    // only prefetch, never read or change anything (it may see a stale pointer).
    virtual void PrefetchUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(Collision&) {}

    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPointerClick(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}

    static const MessageTable& StaticMessageTable() {
        static const MessageTable empty;
        return empty;
    }
    virtual const MessageTable& messageTable() const { return StaticMessageTable(); }

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    // Enabled flag of this component; turning it off calls OnDisable and stops Update.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Delayed calls of a handler of this component's message table, in scaled time.
    void Invoke(MessageId method, float delaySeconds);
    void InvokeRepeating(MessageId method, float delaySeconds, float repeatSeconds);
    void CancelInvoke(MessageId method);
    void CancelInvoke();
    bool IsInvoking(MessageId method) const;

    // Runs the routine now up to its first wait, then from the scheduler.
    void StartCoroutine(Routine routine);
    void StopAllCoroutines();

    SlotId slot() const { return slot_; }
    bool started() const { return started_; }

private:
    friend class Engine;
    friend class GameObject;
    GameObject* owner_ = nullptr;
    SlotId slot_;
    unsigned hooks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    // Set once the component has asked for a delayed call or a routine, so the engine
    // skips the scheduler's lists for the many components that never do.
    bool scheduled_ = false;
    uint32_t blockSize_ = 0;  // size of the engine's memory block holding the whole component
};

template <typename T>
Ref<T>::Ref(const T* component) : id_(component ? component->slot() : SlotId{}) {}
