// The lifetime both host bridges share: the first instance is kept for the whole run and
// any later copy destroys itself; the host reference goes only with the first instance.
#pragma once
#include <optional>

#include "common/SceneInstance.h"
#include "bridge/HostActivity.h"
#include "platform/GameObject.h"
#include "platform/Template.h"

// Registers `self` as the run's instance, or destroys its object when another one is.
template <typename T>
void KeepFirstForRun(SceneInstance<T>& instance, T& self) {
    if (!instance) {
        DontDestroyOnLoad(&self.gameObject());
        instance = &self;
    } else if (!instance.Is(&self)) {
        Destroy(&self.gameObject());
    }
}

// Clears the run's instance and the host reference when `self` is that instance.
template <typename T>
void ReleaseFirstForRun(SceneInstance<T>& instance, const T& self, std::optional<HostActivity>& host) {
    if (!instance.Is(&self)) return;
    instance = nullptr;
    host.reset();
}
