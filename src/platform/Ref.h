// Handles to scene objects and components. They read empty once their target is
// destroyed (at the end of the frame of its destruction), so they may be kept across frames.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/Handle.h"

class GameObject;
class Component;

namespace ref_detail {
// One entry of the engine's tables: what a slot holds and the generation it is at.
template <typename T>
struct Slot {
    T* target = nullptr;  // null while the slot is free
    uint32_t generation = 1;
};

// The slot tables of the engine whose turn it is (the innermost one alive), kept up to
// date by it as they grow, so that a handle resolves inline: a crowd's components read
// a dozen handles each every frame.
struct SlotTables {
    const Slot<GameObject>* objects = nullptr;
    std::size_t objectCount = 0;
    const Slot<Component>* components = nullptr;
    std::size_t componentCount = 0;
};
extern const SlotTables* gSlotTables;  // null while no engine is alive

template <typename T>
T* Resolve(const Slot<T>* slots, std::size_t count, SlotId id) {
    if (!id || id.index >= count) return nullptr;
    const Slot<T>& slot = slots[id.index];
    return slot.generation == id.generation ? slot.target : nullptr;
}
inline GameObject* ResolveObject(SlotId id) {
    const SlotTables* tables = gSlotTables;
    return tables ? Resolve(tables->objects, tables->objectCount, id) : nullptr;
}
inline Component* ResolveComponent(SlotId id) {
    const SlotTables* tables = gSlotTables;
    return tables ? Resolve(tables->components, tables->componentCount, id) : nullptr;
}
template <typename T>
void PrefetchSlot(const Slot<T>* slots, std::size_t count, SlotId id) {
    if (id.index < count) __builtin_prefetch(&slots[id.index]);
}
inline void PrefetchObjectSlot(SlotId id) {
    if (const SlotTables* tables = gSlotTables) PrefetchSlot(tables->objects, tables->objectCount, id);
}
inline void PrefetchComponentSlot(SlotId id) {
    if (const SlotTables* tables = gSlotTables) PrefetchSlot(tables->components, tables->componentCount, id);
}
// An object or component reached through a handle that reads empty: the program stops
// with a message naming what the handle held and where it was destroyed.
[[noreturn]] void ReadEmptyObjectHandle(SlotId id);
[[noreturn]] void ReadEmptyComponentHandle(SlotId id);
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
    // The object itself, which must be alive: test the handle first where it may not be.
    GameObject* operator->() const { return Live(); }
    GameObject& operator*() const { return *Live(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const ObjectRef& other) const { return id_ == other.id_; }
    SlotId id() const { return id_; }

private:
    GameObject* Live() const {
        GameObject* object = get();
        if (!object) [[unlikely]] ref_detail::ReadEmptyObjectHandle(id_);
        return object;
    }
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
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : id_(other.id()) {}

    T* get() const { return static_cast<T*>(ref_detail::ResolveComponent(id_)); }
    // Asks for what get() will read; see Component::PrefetchUpdate.
    void Prefetch() const { ref_detail::PrefetchComponentSlot(id_); }
    // The component itself, which must be alive: test the handle first where it may not be.
    T* operator->() const { return Live(); }
    T& operator*() const { return *Live(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return id_ == other.id_; }
    SlotId id() const { return id_; }

private:
    T* Live() const {
        T* component = get();
        if (!component) [[unlikely]] ref_detail::ReadEmptyComponentHandle(id_);
        return component;
    }
    SlotId id_;
};
