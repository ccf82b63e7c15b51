// One process-wide object of T, made without arguments on first use and kept until
// the process ends; it is no scene object, so it outlives every scene change.
// Usage: class DataCtrl : public Singleton<DataCtrl> { ... };  DataCtrl::Instance().
#pragma once
#include <memory>

template <typename T>
class Singleton {
public:
    // The one instance, made on the first call.
    static T& Instance() {
        if (!instance) instance = std::make_unique<T>();
        return *instance;
    }
    // Does nothing; the singleton never calls it, derived classes may give it a meaning.
    virtual void Init() {}
    virtual ~Singleton() = default;

protected:
    Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

private:
    static inline std::unique_ptr<T> instance;
};
