// A new player in the tutorial scene of a fresh store, playing through the game in this
// process with only what the screen offers: clicks on widgets (a click that does not
// reach the widget under the pointer fails the test), presses, moves and releases at
// screen points, keys, and waiting. The battle's own time runs as the tutorial lets it.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "../platform/player_mouse.h"
#include "../ui/find_widget.h"
#include "names/ReinforceWidgets.h"
#include "names/SettingsWidgets.h"
#include "names/ShopBarWidgets.h"
#include "names/SpellBarWidgets.h"
#include "names/TutorialWidgets.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ui/EventSystem.h"
#include "scenes/GameContent.h"

class TutorialDriver {
public:
    static constexpr float kDt = 1.0f / 32.0f;

    explicit TutorialDriver(int seed) : engine_(EngineSettings{.seed = static_cast<uint64_t>(seed), .dataDir = GATEHOLD_DATA_DIR}) {
        engine_.log().SetEcho(false);
        engine_.SetScreenSize(1280, 720);
        RegisterGameContent(engine_);
        EXPECT_TRUE(engine_.LoadSceneNow("GreenHand"));
        Wait(1);
    }

    Engine& engine() { return engine_; }

    void Wait(int frames) const { mouse_.Wait(frames); }
    void Seconds(double seconds) const { Wait(static_cast<int>(seconds / kDt + 0.5)); }

    static bool Shown(std::string_view path) {
        GameObject* object = GameObject::Find(path);
        return object && object->activeInHierarchy();
    }
    // Waits up to `seconds` for the widget to show; false when it did not.
    bool WaitFor(std::string_view path, double seconds) const {
        for (int frames = 0; !Shown(path); ++frames) {
            if (frames * kDt > seconds) return false;
            Wait(1);
        }
        return true;
    }
    static glm::vec2 CentreOf(std::string_view path) {
        GameObject* widget = GameObject::Find(path);
        auto centre = widget ? EventSystem::WidgetCenter(*widget) : std::nullopt;
        EXPECT_TRUE(centre.has_value()) << (widget ? "not on screen: " + std::string(path)
                                                   : find_widget::NoWidgetAt(path));
        return centre.value_or(glm::vec2(-1.0f));
    }

    // Presses where the widget shows and lets go there; the press must reach it.
    void Click(std::string_view path) const {
        glm::vec2 at = CentreOf(path);
        mouse_.Press(at);
        EXPECT_TRUE(PressReached(path)) << "the press at the centre of " << path << " reached "
                                        << NameOf(EventSystem::current().pointer().pointerPress.get());
        mouse_.Release(at);
        Wait(1);
    }
    void Press(glm::vec2 at) const { mouse_.Press(at); }
    void Move(glm::vec2 at) const { mouse_.Move(at); }
    void Release(glm::vec2 at) const { mouse_.Release(at); }
    void Key(KeyCode key) {
        engine_.input().BeginFrame();
        engine_.input().PressKey(key);
        engine_.RunFrame(kDt);
        engine_.input().BeginFrame();
        engine_.input().ReleaseKey(key);
        engine_.RunFrame(kDt);
    }

    // The press now held went to the widget at `path` (or to its parts).
    static bool PressReached(std::string_view path) {
        GameObject* widget = GameObject::Find(path);
        GameObject* pressed = EventSystem::current().pointer().pointerPress.get();
        for (Transform* t = pressed ? &pressed->transform() : nullptr; t; t = t->parent())
            if (&t->gameObject() == widget) return true;
        return false;
    }

private:
    static std::string NameOf(const GameObject* object) { return object ? object->name() : "nothing"; }

    Engine engine_;
    PlayerMouse mouse_{engine_, kDt};
};

// The controls of the tutorial's steps, in their order.
namespace tutorial_path {
// The intro's pages are 0 .. 3; the last one offers "ShowMe".
inline constexpr int kLastPage = 3;
inline constexpr std::string_view kNext = widgets::tutorial::kNextPath;
inline const std::string kShowMe = widgets::tutorial::ShowMePath(kLastPage);
// The starter cannon's card on the first cell.
inline const std::string kBadge = widgets::card::BadgeInSlot(widgets::shop_bar::CellSlotPath(0), 1);
inline constexpr std::string_view kPanelHint = widgets::reinforce::kHintButtonPath;
inline constexpr std::string_view kPanelClose = widgets::reinforce::kClosePath;
inline constexpr std::string_view kCloseHint = widgets::tutorial::kCloseHintButtonPath;
inline constexpr std::string_view kBoostHint = widgets::tutorial::kSpellHintButtonPath;
inline const std::string kBoost = widgets::spell_bar::ButtonPath(1);
inline constexpr std::string_view kAimedHint = widgets::tutorial::kAimedSpellHintButtonPath;
inline const std::string kFrost = widgets::spell_bar::ButtonPath(4);
inline constexpr std::string_view kStart = widgets::tutorial::kStartPath;
inline constexpr std::string_view kCaption = widgets::tutorial::kMaskCaptionPath;
inline constexpr std::string_view kSettingsClose = widgets::settings::kClosePath;
// Where the crowd stands in front of the castle, on a 1280 x 720 screen.
inline constexpr glm::vec2 kCrowd{600.0f, 380.0f};
}  // namespace tutorial_path
