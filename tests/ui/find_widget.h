// Widget look-ups for the interface tests. A widget that is not where the test looks
// fails the test with its path ("no widget at Canvasui/Reinforce/SellConfirm") and ends
// it by an exception gtest reports, so nothing dereferences a null object.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace find_widget {

struct MissingWidget : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline std::string NoWidgetAt(std::string_view path) { return "no widget at " + std::string(path); }

[[noreturn]] inline void Missing(std::string_view path) {
    ADD_FAILURE() << NoWidgetAt(path);
    throw MissingWidget(NoWidgetAt(path));
}

// The active object at `path` from the scene's root.
inline GameObject& Widget(std::string_view path) {
    GameObject* found = GameObject::Find(path);
    if (!found) Missing(path);
    return *found;
}

// The object at `path` below `root`, shown or not; the message names `root` first.
inline GameObject& WidgetIn(const GameObject& root, std::string_view path) {
    Transform* found = root.transform().Find(path);
    if (!found) Missing(root.name() + "/" + std::string(path));
    return found->gameObject();
}

// Child `index` of `parent`, for the widgets the game finds by place.
inline GameObject& ChildOf(const GameObject& parent, int index) {
    if (index < 0 || index >= parent.transform().childCount())
        Missing(parent.name() + " child " + std::to_string(index));
    return parent.transform().GetChild(index).gameObject();
}

// The component `T` of the widget, which must have one.
template <typename T>
T& Part(GameObject& widget) {
    T* part = widget.GetComponent<T>();
    if (!part) Missing(widget.name() + " (it has no such component)");
    return *part;
}

}  // namespace find_widget
