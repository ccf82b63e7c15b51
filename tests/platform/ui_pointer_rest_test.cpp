// What the event system tells about a pointer at rest: how long a press has stayed still,
// a press that ends without its click, and whether the mouse hovers (never as the copy
// of a finger).
#include "ui_fixture.h"

namespace {

using Hooks = std::vector<std::string>;
// Equals the step that UiScene::Frame and PlayerMouse's default use; the expected still times are
// multiples of it, so the three must change together.
constexpr float kFrame = 1.0f / 60.0f;

// Drives one finger through a whole frame. Began adds the touch and later phases rewrite that same
// entry, so a sequence has to start with Began: without an entry, at(0) throws. The delta is taken
// before the position is overwritten, and is zero on Began.
void FingerFrame(UiScene& scene, glm::vec2 at, TouchPhase phase) {
    scene.Frame([&](InputState& input) {
        if (phase == TouchPhase::Began) input.touches.push_back(Touch{0, at, glm::vec2(0.0f), phase});
        Touch& t = input.touches.at(0);
        t.deltaPosition = at - t.position;
        t.position = at;
        t.phase = phase;
    });
}

TEST(UiPointerRest, APressCountsItsStillSecondsUntilItMovesAsFarAsADragNeeds) {
    UiScene scene;
    scene.AddImage("Button", nullptr, {0, 0}, {0, 0}, {200, 200});
    EventSystem& events = EventSystem::current();
    EXPECT_EQ(events.stillPressSeconds(), 0.0f);
    scene.PressAt({50, 50});
    scene.MoveTo({50 + events.dragThreshold - 1, 50});  // still within reach
    for (int n = 0; n < 28; ++n) scene.MoveTo({50 + events.dragThreshold - 1, 50});
    EXPECT_TRUE(events.pressActive());
    // The frame of the press adds nothing; the first move and the 28 in the loop add one frame
    // each, so 29 / 60, about 0.483 s.
    EXPECT_NEAR(events.stillPressSeconds(), 29 * kFrame, 1e-4f);
    // Exactly the threshold already counts as moved; one pixel less, as above, did not.
    scene.MoveTo({50 + events.dragThreshold, 50});
    scene.MoveTo({50, 50});
    EXPECT_EQ(events.stillPressSeconds(), 0.0f) << "once it went that far, the press is not still again";
    scene.ReleaseAt({50, 50});
    EXPECT_FALSE(events.pressActive());
    scene.PressAt({50, 50});
    EXPECT_NEAR(events.stillPressSeconds(), 0.0f, 1e-6f) << "a new press starts again";
    scene.MoveTo({50, 50});
    EXPECT_NEAR(events.stillPressSeconds(), kFrame, 1e-4f);
}

TEST(UiPointerRest, APressWhoseClickIsCancelledEndsWithItsReleaseOnly) {
    UiScene scene;
    GameObject& button = scene.AddImage("Button", nullptr, {0, 0}, {0, 0}, {200, 200});
    // A reference into the recorder, so the clear below empties the recorder's own list and the
    // second expectation sees only the mouse click.
    Hooks& hooks = button.AddComponent<HookRecorder>().hooks;
    FingerFrame(scene, {50, 50}, TouchPhase::Began);
    // Called between the two frames, while the finger is still down.
    EventSystem::current().CancelClick();
    FingerFrame(scene, {50, 50}, TouchPhase::Ended);
    EXPECT_EQ(hooks, (Hooks{"Down", "Up"}));
    hooks.clear();
    scene.Frame();
    scene.ClickAt({50, 50});
    EXPECT_EQ(hooks, (Hooks{"Down", "Up", "Click"})) << "the next press clicks again";
}

TEST(UiPointerRest, TheMouseHoversOnceMovedWithNoButtonHeldAndNotAsAFingersCopy) {
    UiScene scene;
    EventSystem& events = EventSystem::current();
    scene.Frame();
    EXPECT_FALSE(events.mouseHovers()) << "not moved yet";
    scene.MoveTo({300, 300});
    EXPECT_TRUE(events.mouseHovers());
    scene.PressAt({300, 300});
    EXPECT_FALSE(events.mouseHovers());
    scene.ReleaseAt({300, 300});
    scene.Frame();
    EXPECT_TRUE(events.mouseHovers());
    scene.Frame([](InputState& input) { input.PressMouse(2); });
    EXPECT_FALSE(events.mouseHovers()) << "the middle button pans the field";
    scene.Frame([](InputState& input) { input.ReleaseMouse(2); });

    // A touch screen moves the mouse along with the finger; the mouse left where the
    // finger lifted does not hover.
    FingerFrame(scene, {500, 400}, TouchPhase::Began);
    // The finger lifts and the mouse jumps to its place within one frame, which FingerFrame cannot
    // do as it leaves the mouse alone.
    scene.Frame([](InputState& input) {
        input.touches.at(0).phase = TouchPhase::Ended;
        input.MoveMouse({500, 400}, 0.1f);
    });
    // Half a second without input, so the copied move must not turn into hovering later either.
    for (int n = 0; n < 30; ++n) scene.Frame();
    EXPECT_FALSE(events.mouseHovers());
    scene.MoveTo({510, 400});
    EXPECT_TRUE(events.mouseHovers());
}

}  // namespace
