// Base of a component of which a scene wants exactly one: instance() returns the live
// component of type T, looking it up in the scene, or making an object
// "Singleton of <T>" that carries a new one. Usage: class X : public MonoSingleton<X>;
// a derived class that overrides Awake or OnDestroy calls these versions first.
#pragma once
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace mono_singleton_detail {

// Readable class name for the object's name ("Singleton of GameManager").
inline std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace mono_singleton_detail

template <typename T>
class MonoSingleton : public Component {
public:
    // The live component of type T: the registered one, else the first active one in
    // the scene, else a new one (whose Init runs once).
    static T* instance() {
        if (T* live = Registered()) return live;
        if (T* found = FindInScene()) {
            m_Instance = Ref<T>(found);
            return found;
        }
        GameObject& holder = GameObject::Create("Singleton of " + mono_singleton_detail::TypeName(typeid(T)));
        T& made = holder.template AddComponent<T>();
        m_Instance = Ref<T>(&made);
        made.Init();
        return &made;
    }

    // Does nothing; a derived class may override it to set itself up when made by instance().
    virtual void Init() {}

    void Awake() override {
        if (!Registered()) m_Instance = Ref<T>(static_cast<T*>(this));
    }
    // The engine has no quit report; forgetting the instance when it goes away has the
    // same effect and keeps the handle from outliving its engine.
    void OnDestroy() override {
        if (Registered() == this) m_Instance = nullptr;
    }

private:
    // The handle is checked by type as well: after an engine is replaced (tests), an
    // old handle could name a slot that the new engine gave to another component.
    static T* Registered() {
        Component* component = Engine::HasCurrent() ? Engine::Current().ResolveComponent(m_Instance.id()) : nullptr;
        return dynamic_cast<T*>(component);
    }

    static T* FindInScene() {
        for (GameObject* root : Engine::Current().roots())
            if (T* found = root->GetComponentInChildren<T>()) return found;
        return nullptr;
    }

    static inline Ref<T> m_Instance;
};
