// A list of listeners that a widget calls when something happens to it (a button
// click, a toggle or slider change). Panels rebind by removing every listener and
// adding one; a call runs the listeners that were bound when it started, so a
// listener may rebind its own widget safely.
#pragma once
#include <functional>
#include <vector>

template <typename... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        const std::vector<Listener> snapshot = listeners_;
        for (const Listener& listener : snapshot) listener(args...);
    }

private:
    std::vector<Listener> listeners_;
};
