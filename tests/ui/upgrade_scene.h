// The battle scene as the game builds it, on a store the test seeds as a returning
// player's, driven with the mouse like a player's; helpers reach the menu's parts by
// their paths.
#pragma once
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../platform/player_mouse.h"
#include "find_widget.h"
#include "battle/GameManager.h"
#include "names/BattleCanvasWidgets.h"
#include "names/MainMenuWidgets.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/PrefKeys.h"
#include "scenes/GameContent.h"
#include "ui/AndroidTouch.h"
#include "ui/UIManager.h"

namespace upgrade_test {

using StoreValues = std::vector<std::pair<std::string, int>>;

class UpgradeScene : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    Engine engine{EngineSettings{.seed = 3, .dataDir = GATEHOLD_DATA_DIR}};
    PlayerMouse mouse{engine, kDt};
    UIManager* ui = nullptr;

    UpgradeScene() {
        engine.log().SetEcho(false);
        engine.SetScreenSize(1280, 720);
        // The button sound, so that its plays are recorded.
        if (auto* audio = dynamic_cast<RecordingAudio*>(&engine.audio())) audio->AddClip({"Btn", 0.2f});
        RegisterGameContent(engine);
    }

    // Loads the battle on a store past the tutorial with `values` and runs its first frame.
    void Open(const StoreValues& values = {}) {
        prefs::Init.Set(prefs::kInitNormal);
        prefs::greenhand.Set(1);
        for (const auto& [key, value] : values) PlayerPrefs::SetInt(key, value);
        Reload();
    }
    // A new battle on the store as it is now.
    void Reload() {
        ASSERT_TRUE(engine.LoadSceneNow("Game"));
        Frame();
        ui = UIManager::_Instance.get();
        ASSERT_NE(ui, nullptr);
        GameManager::_Instance->DebugSwitch = true;
    }

    void Frame(int frames = 1) { mouse.Wait(frames); }
    void ClickAt(glm::vec2 at) { mouse.Click(at); }
    void Click(std::string_view path) {
        GameObject& widget = find_widget::Widget(path);
        auto centre = EventSystem::WidgetCenter(widget);
        ASSERT_TRUE(centre.has_value()) << path << " is not on screen";
        ClickAt(*centre);
    }
    void Escape() {
        engine.input().BeginFrame();
        engine.input().PressKey(KeyCode::Escape);
        engine.input().ReleaseKey(KeyCode::Escape);
        engine.RunFrame(kDt);
    }
    // Opens the menu with its button and picks a tab by its toggle.
    void OpenTab(std::string_view tab) {
        if (!MenuShown()) Click(widgets::canvas::kMenuButtonPath);
        Click(widgets::Under(widgets::main_menu::kMenuPath, tab));
    }

    bool MenuShown() const { return ui->Main && ui->Main->gameObject().activeSelf(); }
    static std::string TextOf(GameObject* part, std::string_view path) {
        Text* label = part ? part->GetComponent<Text>() : nullptr;
        return label ? label->text : "<no text at " + std::string(path) + ">";
    }
    // A text of the scene shown now, by its path.
    static std::string TextAt(std::string_view path) { return TextOf(GameObject::Find(path), path); }
    // A part of a panel, shown or not; a missing one fails the test with its path.
    static GameObject* PartOf(const ObjectRef& panel, std::string_view path) {
        if (!panel) find_widget::Missing(path);
        return &find_widget::WidgetIn(*panel, path);
    }
    // A text of the castle page's box, by its path below the box.
    std::string Castle(std::string_view part) const {
        return TextOf(PartOf(ui->Castle, widgets::Under(widgets::main_menu::kBox, part)), part);
    }
    // A text of spell card 1..4 on the spell page, by its path below the card.
    std::string Card(int card, std::string_view part) const {
        std::string path = widgets::Under(widgets::main_menu::kBox, widgets::main_menu::spells::CardPartIn(card, part));
        return TextOf(PartOf(ui->Magic, path), path);
    }
    // The message on the message panel, "" while it is hidden.
    std::string Message() const {
        GameObject* panel = ui->NoCoin.get();
        if (!panel || !panel->activeSelf()) return "";
        using namespace widgets::message;
        GameObject& line = find_widget::ChildOf(find_widget::ChildOf(*panel, kBoxChild), kLineChild);
        return find_widget::Part<Text>(line).text;
    }
    bool Logged(const std::string& text) {
        const auto& lines = engine.log().lines();
        return std::any_of(lines.begin(), lines.end(), [&](const LogLine& line) { return line.text == text; });
    }
    int ButtonSounds() {
        auto* audio = dynamic_cast<RecordingAudio*>(&engine.audio());
        if (!audio) return -1;
        return static_cast<int>(std::count_if(audio->plays().begin(), audio->plays().end(),
                                              [](const RecordedPlay& play) { return play.clip == "Btn"; }));
    }
};

}  // namespace upgrade_test
