#include "platform/headless/Monkey.h"

#include <algorithm>
#include <vector>

#include "platform/headless/ScriptPlayer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace {

// Its own stream: the same seed as the game's, taken apart from it.
constexpr uint64_t kMonkeyStream = 0x6d6f6e6b6579ull;

// Out of 100: what the next gesture is.
constexpr int kTapControl = 35;
constexpr int kDragFromControl = kTapControl + 20;
constexpr int kDragOverField = kDragFromControl + 15;
constexpr int kTapField = kDragOverField + 5;
constexpr int kPan = kTapField + 5;
constexpr int kWheel = kPan + 5;  // the rest are keys

// Now and then a held button lets go before the gesture ends.
constexpr float kEarlyReleaseChance = 0.02f;
constexpr int kMiddleButton = 2;

// Half the presses on controls go to the ones drawn in front (an open panel's buttons),
// as a player answers what just opened; the others to any control at all.
constexpr float kFrontShare = 0.5f;
constexpr int kFrontControls = 12;

// Every widget that catches the pointer now, in draw order (the last on top): the monkey
// presses where a player could see something to press.
std::vector<Graphic*> Controls() {
    std::vector<Graphic*> out;
    for (Canvas* canvas : Canvas::OverlayCanvasesInDrawOrder())
        for (Graphic* graphic : canvas->GraphicsInDrawOrder())
            if (graphic->raycastTarget && CanvasGroup::BlocksRaycasts(graphic->gameObject())) out.push_back(graphic);
    return out;
}

}  // namespace

Monkey::Monkey(uint64_t seed) : random_(seed ^ kMonkeyStream) {}

bool Monkey::Play(Engine& engine, double, std::string&) {
    if (stroke_.active) {
        Continue(engine.input());
    } else if (pause_ > 0) {
        --pause_;
    } else {
        Begin(engine);
        pause_ = Frames(0, 20);
    }
    return true;
}

void Monkey::Begin(Engine& engine) {
    InputState& input = engine.input();
    int roll = random_.RangeInt(0, 100);
    if (roll < kTapControl) {
        glm::vec2 at = PointOnAControl(engine);
        BeginStroke(input, 0, at, at, Frames(1, 8));
    } else if (roll < kDragFromControl) {
        glm::vec2 from = PointOnAControl(engine);
        glm::vec2 to = Chance(0.6f) ? PointOnAControl(engine) : PointOnTheScreen(engine);
        BeginStroke(input, 0, from, to, Frames(4, 40));
    } else if (roll < kDragOverField) {
        BeginStroke(input, 0, PointOnTheScreen(engine), PointOnTheScreen(engine), Frames(4, 60));
    } else if (roll < kTapField) {
        glm::vec2 at = PointOnTheScreen(engine);
        BeginStroke(input, 0, at, at, Frames(1, 6));
    } else if (roll < kPan) {
        BeginStroke(input, kMiddleButton, PointOnTheScreen(engine), PointOnTheScreen(engine), Frames(5, 40));
    } else if (roll < kWheel) {
        input.wheel += random_.RangeFloat(-0.5f, 0.5f);
    } else {
        PressKey(input);
    }
}

void Monkey::BeginStroke(InputState& input, int button, glm::vec2 from, glm::vec2 to, int frames) {
    input.MoveMouse(from, ScriptPlayer::kMouseAxisPerPixel);
    input.PressMouse(button);
    stroke_ = Stroke{true, button, from, to, frames, 0};
}

void Monkey::Continue(InputState& input) {
    ++stroke_.frame;
    float share = std::min(1.0f, static_cast<float>(stroke_.frame) / static_cast<float>(stroke_.frames));
    input.MoveMouse(stroke_.from + (stroke_.to - stroke_.from) * share, ScriptPlayer::kMouseAxisPerPixel);
    if (stroke_.frame < stroke_.frames && !Chance(kEarlyReleaseChance)) return;
    input.ReleaseMouse(stroke_.button);
    stroke_.active = false;
}

// Any key the engine knows, test keys included: a player leaning on the keyboard.
void Monkey::PressKey(InputState& input) {
    auto key = static_cast<KeyCode>(random_.RangeInt(static_cast<int>(KeyCode::A), static_cast<int>(KeyCode::Count)));
    input.PressKey(key);
    input.ReleaseKey(key);
}

glm::vec2 Monkey::PointOnAControl(Engine& engine) {
    std::vector<Graphic*> controls = Controls();
    if (controls.empty()) return PointOnTheScreen(engine);
    int count = static_cast<int>(controls.size());
    int first = Chance(kFrontShare) ? std::max(0, count - kFrontControls) : 0;
    Graphic& control = *controls[static_cast<size_t>(random_.RangeInt(first, count))];
    auto corners = control.rectTransform().GetWorldCorners();
    glm::vec2 lo(corners[0]), hi(corners[2]);
    // Inside the edges, where a finger aiming at it lands.
    glm::vec2 margin = (hi - lo) * 0.1f;
    return {random_.RangeFloat(lo.x + margin.x, hi.x - margin.x), random_.RangeFloat(lo.y + margin.y, hi.y - margin.y)};
}

glm::vec2 Monkey::PointOnTheScreen(const Engine& engine) {
    return {std::floor(random_.RangeFloat(0.0f, static_cast<float>(engine.screenWidth() - 1))),
            std::floor(random_.RangeFloat(0.0f, static_cast<float>(engine.screenHeight() - 1)))};
}
