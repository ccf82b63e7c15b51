// Handles to scene objects and components. They read empty once their target is
// destroyed (at the end of the frame of its destruction), so they may be kept across frames.
#pragma once
#include <cstddef>
#include <type_traits>

#include "platform/Handle.h"

class GameObject;
class Component;

namespace ref_detail {
GameObject* ResolveObject(SlotId id);
Component* ResolveComponent(SlotId id);
void PrefetchObjectSlot(SlotId id);
void PrefetchComponentSlot(SlotId id);
}  // namespace ref_detail

// A handle to a GameObject.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(const GameObject* object);  // NOLINT: handles are made implicitly from objects
    ObjectRef(std::nullptr_t) {}

    GameObject* get() const { return ref_detail::ResolveObject(id_); }
    // Asks for what get() will read; see Component::PrefetchUpdate.
    void Prefetch() const { ref_detail::PrefetchObjectSlot(id_); }
    GameObject* operator->() const { return get(); }
    GameObject& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const ObjectRef& other) const { return id_ == other.id_; }
    SlotId id() const { return id_; }

private:
    SlotId id_;
};

// A handle to a component of type T.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* component);  // NOLINT: defined in Component.h
    template <typename U>
        requires std::is_base_of_v<T, U>
    Ref(const Ref<U>& other) : id_(other.id()) {}

    T* get() const { return static_cast<T*>(ref_detail::ResolveComponent(id_)); }
    // Asks for what get() will read; see Component::PrefetchUpdate.
    void Prefetch() const { ref_detail::PrefetchComponentSlot(id_); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return id_ == other.id_; }
    SlotId id() const { return id_; }

private:
    SlotId id_;
};
