// A small battle for the spell tests: the real engine stepped with a fixed frame time,
// the castle "My" at the origin, a main camera looking down at it, ground on the layer
// "Character", the sound player, the camera rig's AndroidTouch, the tip line on an
// interface canvas, and spell buttons laid out as the battle screen lays them out.
// Enemies are stand-ins that write down every message they hear.
#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "../platform/player_mouse.h"
#include "../ui/find_widget.h"
#include "names/SpellBarWidgets.h"
#include "battle/GameManager.h"
#include "battle/My.h"
#include "names/Tags.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/PrefKeys.h"
#include "sound/Audioman.h"
#include "sound/SoundTemplates.h"
#include "spells/MagicTips.h"
#include "ui/AndroidTouch.h"

namespace spell_test {

// Frame time of the tests: a power of two, so timers add up exactly.
inline constexpr float kDt = 1.0f / 32.0f;
inline constexpr int kGroundLayer = 8;

// Writes down the spell messages it hears, in order: "SetColor 1", "SpeedAlter 0.5",
// "TakeDamage 500".
class EnemyProbe : public Component {
public:
    std::vector<std::string> heard;
    void SetColor(int id) { heard.push_back("SetColor " + std::to_string(id)); }
    void SpeedAlter(float slow) { heard.push_back("SpeedAlter " + Short(slow)); }
    void TakeDamage(float damage) { heard.push_back("TakeDamage " + Short(damage)); }
    int Count(const std::string& message) const {
        return static_cast<int>(std::count(heard.begin(), heard.end(), message));
    }
    MESSAGE_HANDLERS(ON_MESSAGE(EnemyProbe, SetColor), ON_MESSAGE(EnemyProbe, SpeedAlter),
                     ON_MESSAGE(EnemyProbe, TakeDamage))

private:
    static std::string Short(float value) {
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return text;
    }
};

class SpellScene : public ::testing::Test {
protected:
    Engine engine{EngineSettings{.seed = 5, .dataDir = GATEHOLD_DATA_DIR}};
    PlayerMouse mouse{engine, kDt};
    My* castle = nullptr;
    Camera* camera = nullptr;
    AndroidTouch* touch = nullptr;
    GameObject* canvas = nullptr;
    Text* tipLine = nullptr;

    SpellScene() {
        engine.log().SetEcho(false);
        Audioman& sounds = GameObject::Create("Audioman").AddComponent<Audioman>();
        sounds.Clips = {{"Xl", 1.0f}, {"ZY", 1.0f}, {"YS", 1.0f}, {"Bing", 1.0f}};
        sounds.Aus = SoundTemplate("Aus");
        castle = &GameObject::Create("My").AddComponent<My>();
        touch = &GameObject::Create("Rig").AddComponent<AndroidTouch>();
        GameObject& eye = GameObject::Create("Main Camera");
        eye.SetTag(std::string(tags::kMainCamera));
        eye.transform().SetPosition({0.0f, 30.0f, -30.0f});
        eye.transform().LookAt(glm::vec3(0.0f));
        camera = &eye.AddComponent<Camera>();
        MakeGround();
        canvas = &GameObject::Create("Canvasui");
        canvas->AddComponent<Canvas>();
        GameObject& tips = GameObject::Create("MagicTips", canvas);
        tipLine = &tips.AddComponent<Text>();
        tips.AddComponent<MagicTips>();
    }

    static void MakeGround() {
        LayerMask::SetLayerName(kGroundLayer, "Character");
        GameObject& ground = GameObject::Create("Ground");
        ground.SetLayer(kGroundLayer);
        BoxCollider& slab = ground.AddComponent<BoxCollider>();
        slab.SetSize({200.0f, 0.02f, 200.0f});
        slab.SetCenter({0.0f, -0.01f, 0.0f});
    }

    void Step(int frames = 1) { mouse.Wait(frames); }
    void Run(float seconds) { Step(static_cast<int>(seconds / kDt + 0.5f)); }

    // A spell button as the battle screen has it, `corner` pixels from the bottom-left:
    // the overlay image as first child, the countdown text in the second child.
    template <typename Spell>
    Spell& MakeButton(const std::string& name, glm::vec2 corner = {1100.0f, 40.0f}) {
        GameObject& button = GameObject::Create(name, canvas);
        RectTransform& rect = RectTransform::Of(button);
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetPivot({0.0f, 0.0f});
        rect.SetSizeDelta({100.0f, 100.0f});
        rect.SetAnchoredPosition(corner);
        button.AddComponent<Image>();
        button.AddComponent<Button>();
        GameObject::Create(std::string(widgets::spell_bar::kMask), &button).AddComponent<Image>().raycastTarget = false;
        GameObject& holder = GameObject::Create(std::string(widgets::spell_bar::kCountdown), &button);
        GameObject::Create("Number", &holder).AddComponent<Text>().raycastTarget = false;
        return button.AddComponent<Spell>();
    }
    static Image& Overlay(Component& spell) {
        return find_widget::Part<Image>(find_widget::ChildOf(spell.gameObject(), widgets::spell_bar::kMaskChild));
    }
    static Text& Countdown(Component& spell) {
        using namespace widgets::spell_bar;
        GameObject& holder = find_widget::ChildOf(spell.gameObject(), kCountdownChild);
        return find_widget::Part<Text>(find_widget::ChildOf(holder, kCountdownTextChild));
    }
    static glm::vec2 CentreOf(Component& spell) {
        glm::vec3 centre = RectTransform::Of(spell.gameObject()).worldCenter();
        return {centre.x, centre.y};
    }

    // A stand-in enemy standing at `place` on the ground.
    EnemyProbe& MakeEnemy(glm::vec3 place, std::string_view tag = tags::enemy::kIdle) {
        GameObject& enemy = GameObject::Create("Enemy");
        enemy.SetTag(std::string(tag));
        enemy.transform().SetPosition(place);
        CapsuleCollider& body = enemy.AddComponent<CapsuleCollider>();
        body.SetRadius(0.5f);
        body.SetHeight(2.0f);
        body.SetCenter({0.0f, 1.0f, 0.0f});
        return enemy.AddComponent<EnemyProbe>();
    }

    glm::vec2 ScreenPointOf(glm::vec3 world) const {
        glm::vec3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    // Pointer input for the next frame: the left button at a screen point.
    void MouseDown(glm::vec2 at) { mouse.Press(at); }
    void MouseMove(glm::vec2 to) { mouse.Move(to); }
    void MouseUp(glm::vec2 at) { mouse.Release(at); }
    void ClickAt(glm::vec2 at) { mouse.Click(at); }

    static int Energy() { return prefs::Energy.Get(); }
    static void SetEnergy(int energy) { prefs::Energy.Set(energy); }

    std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        for (const RecordedPlay& play : static_cast<RecordingAudio&>(engine.audio()).plays())
            names.push_back(play.clip);
        return names;
    }
    bool Logged(const std::string& text) {
        const auto& lines = engine.log().lines();
        return std::any_of(lines.begin(), lines.end(), [&](const LogLine& l) { return l.text == text; });
    }
    bool TipShows(const std::string& text) const { return tipLine->enabled() && tipLine->text == text; }
};

}  // namespace spell_test
