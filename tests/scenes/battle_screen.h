// The battle scene as the game builds it (the upgrade tests' scene), with a key press
// and the labels' texts of one part of the screen.
#pragma once
#include <string>
#include <string_view>

#include "../ui/find_widget.h"
#include "../ui/upgrade_scene.h"
#include "platform/Time.h"

namespace battle_screen {

class BattleScreen : public upgrade_test::UpgradeScene {
protected:
    // A frame in which `key` goes down.
    void Key(KeyCode key) {
        engine.input().BeginFrame();
        engine.input().PressKey(key);
        engine.input().ReleaseKey(key);
        engine.RunFrame(kDt);
    }
    static GameObject& Find(std::string_view path) { return find_widget::Widget(path); }
    static bool Shown(std::string_view path) {
        GameObject* found = GameObject::Find(path);
        return found && found->activeInHierarchy();
    }
    // The tint of a lit button (its own colours) against a dimmed one.
    static bool Lit(std::string_view path) { return find_widget::Part<Image>(Find(path)).color == glm::vec4(1.0f); }
};

}  // namespace battle_screen
