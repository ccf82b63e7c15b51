// A scene object: name, tag, layer, active flag, transform, ordered children and
// components. Objects are owned by the engine; keep ObjectRef handles, not pointers.
#pragma once
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Assert.h"
#include "platform/BlockPool.h"
#include "platform/Component.h"
#include "platform/InlineList.h"
#include "platform/Message.h"
#include "platform/Transform.h"

class Engine;

// The components of an object, in the order they were added; owned by the object.
using ComponentList = InlineList<Component*, 2>;

class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    // Creates an empty object in the current scene, optionally under a parent.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    // The first active object with this name; a path "A/B/C" starts at a root named A.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    const std::string& name() const { return name_; }
    // Its name after its ancestors' ("Canvasui/SpellBar/Magic1"): the path Find takes.
    std::string path() const;
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    const ComponentList& components() const { return components_; }

    // Calls the handler named `method` on every component of this object.
    void SendMessage(MessageId method, const MessageArg& arg = {}, Receiver receiver = Receiver::Required);
    void SendMessage(MessageId method, Receiver receiver) { SendMessage(method, {}, receiver); }
    // The same for this object and all its descendants, depth first.
    void BroadcastMessage(MessageId method, const MessageArg& arg = {}, Receiver receiver = Receiver::Required);
    void BroadcastMessage(MessageId method, Receiver receiver) { BroadcastMessage(method, {}, receiver); }

    SlotId slot() const { return slot_; }
    bool destroyPending() const { return destroyPending_; }
    bool keptAcrossScenes() const { return keptAcrossScenes_; }
    // The optional hooks (kHook...) of every component ever added: an object none of
    // whose components hears trigger reports is skipped without visiting them.
    unsigned componentHooks() const { return componentHooks_; }

private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    GameObject(Engine& engine, std::string&& name);
    BlockPool& pool() const;
    Component& Attach(Component& component, unsigned hooks);
    void RefreshActiveInHierarchy(bool parentActive);
    bool AnyComponentScheduled() const;
    // Each gives whether a handler heard the message.
    bool Deliver(MessageId method, const MessageArg& arg);
    bool DeliverToTree(MessageId method, const MessageArg& arg);
    // An object whose end-of-frame destruction has run (its memory not yet given back).
    bool gone() const { return slot_.generation == 0; }
    // The message of a component asked of a gone object.
    static std::string AskedAfterDestruction(const GameObject* object);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    Engine* engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool keptAcrossScenes_ = false;
    unsigned componentHooks_ = 0;
    SlotId slot_;
    size_t rootIndex_ = 0;  // place among the engine's roots while this is one
    Transform transform_;
    ComponentList components_;  // deleted through the engine with the object
};

template <typename T>
constexpr unsigned HooksOf() {
    unsigned hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) hooks |= kHookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::PrefetchUpdate), void (Component::*)()>) hooks |= kHookPrefetchUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) hooks |= kHookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)> ||
                  !std::is_same_v<decltype(&T::OnTriggerExit), void (Component::*)(Collider&)>)
        hooks |= kHookTrigger;
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), void (Component::*)(Collision&)>)
        hooks |= kHookCollision;
    return hooks;
}

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    static_assert(alignof(T) <= BlockPool::kAlignment);
    void* memory = pool().Allocate(sizeof(T));
    T* component;
    try {
        component = new (memory) T(std::forward<Args>(args)...);
    } catch (...) {
        pool().Free(memory, sizeof(T));
        throw;
    }
    component->blockSize_ = sizeof(T);
    return static_cast<T&>(Attach(*component, HooksOf<T>()));
}

template <typename T>
T* GameObject::GetComponent() const {
    if (!ENGINE_EXPECT(!gone(), AskedAfterDestruction, this)) return nullptr;
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (auto* typed = dynamic_cast<T*>(c)) return typed;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    if (!ENGINE_EXPECT(!gone(), AskedAfterDestruction, this)) return out;
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (auto* typed = dynamic_cast<T*>(c)) out.push_back(typed);
    return out;
}

template <typename T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (auto* typed = dynamic_cast<T*>(c)) {
            out.push_back(typed);
            if (firstOnly) return;
        }
    }
    for (GameObject* child : transform_.children_) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!ENGINE_EXPECT(!gone(), AskedAfterDestruction, this)) return nullptr;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!ENGINE_EXPECT(!gone(), AskedAfterDestruction, this)) return out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    if (!ENGINE_EXPECT(!gone(), AskedAfterDestruction, this)) return nullptr;
    for (const GameObject* o = this; o; o = o->transform_.parent_)
        if (auto* c = o->GetComponent<T>()) return c;
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
