/*
 * Builds the row of speed buttons with the pause button and keeps their look in step with the game
 * clock. Buttons and keys end in the same two static calls, Choose and TogglePause, which change
 * only the clock; ShowChoice then reads the state back every frame, so a change made elsewhere
 * shows too. The note and the pause button follow MenuHold's account of the player's pause, not
 * the clock's own flag.
 */
#include "scenes/battle/SpeedBar.h"

#include <string>

#include "names/SpeedBarWidgets.h"
#include "names/Texts.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/UiKit.h"
#include "scenes/battle/MenuHold.h"

namespace {

// Paired by index with SpeedBar::kSpeeds, so the two must keep the same order and length.
constexpr std::array<KeyCode, 3> kSpeedKeys = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha4};
constexpr KeyCode kPauseKey = KeyCode::P;
constexpr glm::vec2 kButton{56.0f, 44.0f};
constexpr float kGap = 6.0f;
// In the top row, left of the menu button: below it the turret panel opens, and an open
// panel must leave the speeds in reach.
constexpr glm::vec2 kBarOffset{-222.0f, -19.0f};
// Below the castle, whose hit-point bar stands above it.
constexpr glm::vec2 kNoteOffset{0.0f, -150.0f};
// The button's own gold when chosen, dimmed when not.
constexpr glm::vec4 kLit{1.0f};
constexpr glm::vec4 kUnlit{0.62f, 0.60f, 0.58f, 1.0f};

Image& SpeedButton(std::string_view name, GameObject& bar, int index, const std::string& caption,
                   std::function<void()> onClick) {
    // Counted from the right edge: index 3 sits at 0 and index 0 at -186, three steps of 56 + 6.
    float x = -static_cast<float>(3 - index) * (kButton.x + kGap);
    Button& button = ui_kit::TextButton(name, bar, {{1, 1}, {x, 0}, kButton}, caption, std::move(onClick));
    return *button.gameObject().GetComponent<Image>();
}

}  // namespace

void SpeedBar::Choose(float speed) { Time::SetPlayerSpeed(speed); }

void SpeedBar::TogglePause() { Time::SetPaused(!Time::paused()); }

// The pause lives in the clock, not in this component, so one left from an earlier battle has to
// be cleared here.
void SpeedBar::Start() { Time::SetPaused(false); }

void SpeedBar::Update() {
    ReadKeys();
    ShowChoice();
}

void SpeedBar::ReadKeys() const {
    for (size_t n = 0; n < kSpeeds.size(); ++n)
        if (Input::GetKeyDown(kSpeedKeys[n])) Choose(kSpeeds[n]);
    if (Input::GetKeyDown(kPauseKey)) TogglePause();
}

void SpeedBar::ShowChoice() const {
    // The comparison is exact: a button is lit only while the clock holds its listed value
    // unchanged.
    for (size_t n = 0; n < kSpeeds.size(); ++n)
        if (Image* face = faces[n].get()) face->color = Time::playerSpeed() == kSpeeds[n] ? kLit : kUnlit;
    const bool paused = MenuHold::PlayerPaused(gameObject());
    if (Image* pause = faces.back().get()) pause->color = paused ? kLit : kUnlit;
    if (GameObject* note = pausedNote.get()) note->SetActive(paused);
}

void BuildSpeedBar(GameObject& canvas) {
    GameObject& bar =
        ui_kit::Rect(widgets::speed_bar::kBar, canvas, {{1, 1}, kBarOffset, {4 * kButton.x + 3 * kGap, kButton.y}});
    SpeedBar& speeds = bar.AddComponent<SpeedBar>();
    for (size_t n = 0; n < SpeedBar::kSpeeds.size(); ++n) {
        // Copied into the click handler, which runs long after this loop has ended.
        float chosen = SpeedBar::kSpeeds[n];
        int speed = static_cast<int>(chosen);
        speeds.faces[n] = &SpeedButton(widgets::speed_bar::SpeedName(speed), bar, static_cast<int>(n),
                                       texts::battle::kSpeed.With(speed), [chosen] { SpeedBar::Choose(chosen); });
    }
    speeds.faces.back() = &SpeedButton(widgets::speed_bar::kPause, bar, 3, "II", [] { SpeedBar::TogglePause(); });
    Text& note = ui_kit::Label(widgets::speed_bar::kPausedNote, canvas, {{0.5f, 0.5f}, kNoteOffset, {400, 70}},
                               texts::battle::kPaused.english, 54, ui_kit::kPaper);
    speeds.pausedNote = &note.gameObject();
    note.gameObject().SetActive(false);
}
