// Camera panning by the middle mouse button, by one finger and by a left drag on the
// open field, the limits of each, zooming by wheel and pinch, the attention flag that
// stops touch panning, dragging and zooming, and the two test sounds.
#include "ui/AndroidTouch.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "sound/Audioman.h"

namespace {

// The script sits on a rig at the origin and each helper feeds one frame of input. Frames are all
// 0.25 s long, so the expected distances come out as round numbers.
class AndroidTouchTest : public ::testing::Test {
protected:
    Engine engine;
    // These references are set up in the order they are written, so the engine must exist before
    // the rig, and the rig before its component.
    GameObject& rig = GameObject::Create("Main Camera");
    AndroidTouch& touch = rig.AddComponent<AndroidTouch>();

    AndroidTouchTest() {
        engine.log().SetEcho(false);
        // A first frame without input lets the component start before any test sends it movement.
        engine.RunFrame(0.25f);
    }

    glm::vec3 Position() const { return rig.transform().position(); }

    void MouseFrame(glm::vec2 axes) {
        // Every helper begins a new input frame first, so movement from the previous one is not
        // counted twice.
        engine.input().BeginFrame();
        engine.input().mouseHeld[2] = true;
        engine.input().mouseAxes = axes;
        engine.RunFrame(0.25f);
    }
    void SwipeFrame(glm::vec2 delta) {
        engine.input().BeginFrame();
        // The finger's position never changes between calls, just its delta, so the panning has to
        // come from the delta.
        engine.input().touches = {Touch{0, glm::vec2(500, 300), delta, TouchPhase::Moved}};
        engine.RunFrame(0.25f);
    }
    // The left button held at `at` (pressed in this frame when `press`).
    void LeftFrame(glm::vec2 at, bool press = false) {
        engine.input().BeginFrame();
        engine.input().MoveMouse(at, 0.1f);
        // The button is pressed once and never released, so later calls without `press` continue
        // the same drag.
        if (press) engine.input().PressMouse(0);
        engine.RunFrame(0.25f);
    }
    void WheelFrame(float wheel) {
        engine.input().BeginFrame();
        engine.input().wheel = wheel;
        engine.RunFrame(0.25f);
    }
    // Two fingers moving apart (`spread` > 0) or together, each by `spread` pixels.
    void PinchFrame(float spread) {
        engine.input().BeginFrame();
        // Taking the deltas away gives earlier positions of 400 and 600 in every call, a gap of
        // 200. A spread of 50 widens it to 300, and -50 narrows it to 100.
        engine.input().touches = {Touch{0, glm::vec2(400 - spread, 300), glm::vec2(-spread, 0), TouchPhase::Moved},
                                  Touch{1, glm::vec2(600 + spread, 300), glm::vec2(spread, 0), TouchPhase::Moved}};
        engine.RunFrame(0.25f);
    }
    // A camera under the rig looking down at (0, 0, 10), 50 units away.
    GameObject& AddEye() {
        GameObject& eye = GameObject::Create("Main Camera", &rig);
        eye.transform().SetLocalPosition(glm::vec3(0, 40, -20));
        // The pitch is about 53.13 degrees, which gives a view direction of (0, -0.8, 0.6).
        // Following it for 50 units from (0, 40, -20) ends at (0, 0, 10).
        eye.transform().SetLocalEulerAngles(glm::vec3(glm::degrees(std::atan2(40.0f, 30.0f)), 0, 0));
        eye.AddComponent<Camera>();
        engine.RunFrame(0.25f);  // the rig finds its camera on its start
        return eye;
    }
    // Finds where the view line meets the ground plane y = 0, in the rig's local space, so panning
    // the rig does not change the result. For the eye above the factor is -40 / -0.8 = 50. The
    // view must not be level, or the division is by zero.
    static glm::vec3 Aim(const GameObject& eye) {
        const glm::vec3 from = eye.transform().localPosition();
        const glm::vec3 view = eye.transform().localRotation() * glm::vec3(0, 0, 1);
        return from + view * (-from.y / view.y);
    }
};

TEST_F(AndroidTouchTest, MiddleMouseMovesTheRigWithinItsLimits) {
    MouseFrame({0.4f, 0.0f});
    EXPECT_FLOAT_EQ(Position().x, 2.0f);
    // An axis value of 1 is worth 5 units in these frames, so x goes from 2 to -3.
    MouseFrame({-1.0f, 1.0f});
    EXPECT_FLOAT_EQ(Position().x, -3.0f);
    EXPECT_FLOAT_EQ(Position().z, 5.0f);
    // Far too large on purpose: the position stops at the limits, 24 and -22 for x and 10 and -15
    // for z, which are not symmetrical.
    MouseFrame({100.0f, 100.0f});
    EXPECT_EQ(Position(), glm::vec3(24.0f, 0.0f, 10.0f));
    MouseFrame({-100.0f, -100.0f});
    EXPECT_EQ(Position(), glm::vec3(-22.0f, 0.0f, -15.0f));
}

TEST_F(AndroidTouchTest, OneFingerPansAgainstItsMovementAndStopsFurtherBack) {
    // Each pixel is worth a quarter unit in the opposite direction: 8 gives -2 in x and -4 gives
    // +1 in z.
    SwipeFrame({8.0f, -4.0f});
    EXPECT_FLOAT_EQ(Position().x, -2.0f);
    EXPECT_FLOAT_EQ(Position().z, 1.0f);
    // 400 pixels would add 100 units, but a finger stops at z = 3.5 where the middle mouse button
    // may go on to 10.
    SwipeFrame({0.0f, -400.0f});
    EXPECT_FLOAT_EQ(Position().z, 3.5f);
}

TEST_F(AndroidTouchTest, WhileThePlayerLooksElsewhereOnlyTheMouseMovesTheCamera) {
    touch.UIBool = false;
    SwipeFrame({40.0f, 40.0f});
    EXPECT_EQ(Position(), glm::vec3(0.0f));
    MouseFrame({1.0f, 0.0f});
    EXPECT_FLOAT_EQ(Position().x, 5.0f);
}

TEST_F(AndroidTouchTest, TestKeysPlayTheirSoundsAtTheCamera) {
    // Casting to a reference throws if the engine's audio is of another type, so the test fails
    // here and not on a bad pointer.
    auto& audio = dynamic_cast<RecordingAudio&>(engine.audio());
    audio.AddClip({"ScoreMedium_SFX", 0.5f});
    audio.AddClip({"VOC_Warrior_Combo_001", 0.5f});
    GameObject& eye = GameObject::Create("Main Camera", &rig);
    eye.transform().SetLocalPosition(glm::vec3(0, 38, -30));
    eye.AddComponent<Camera>();
    Audioman& sounds = GameObject::Create("Audioman").AddComponent<Audioman>();
    // The clips are listed twice, in the audio device above and here in the component that looks
    // them up by name.
    sounds.Clips = {{"ScoreMedium_SFX", 0.5f}, {"VOC_Warrior_Combo_001", 0.5f}};
    for (KeyCode key : {KeyCode::N, KeyCode::M}) {
        engine.input().BeginFrame();
        engine.input().PressKey(key);
        engine.RunFrame(0.25f);
        // Without the release, N would still be held in the frame that tests M.
        engine.input().ReleaseKey(key);
    }
    ASSERT_EQ(audio.plays().size(), 2u);
    EXPECT_EQ(audio.plays()[0].clip, "ScoreMedium_SFX");
    EXPECT_EQ(audio.plays()[1].clip, "VOC_Warrior_Combo_001");
    // The sound has to come from the child camera and not from the rig. The rig is at the origin,
    // so the child's local position is also its world position.
    EXPECT_EQ(audio.plays()[0].position, glm::vec3(0, 38, -30));
}

TEST_F(AndroidTouchTest, ALeftDragOnTheOpenFieldPansLikeAFinger) {
    LeftFrame({500, 300}, true);
    // The pointer moves by (8, -4), the same as the first finger swipe, so the same result is
    // expected. The pressing frame before it must not move anything.
    LeftFrame({508, 296});
    EXPECT_FLOAT_EQ(Position().x, -2.0f);
    EXPECT_FLOAT_EQ(Position().z, 1.0f);
    LeftFrame({508, -100});
    EXPECT_FLOAT_EQ(Position().z, 3.5f) << "the touch limit";
    // The button is still down here, so the flag has to stop a drag that is already under way, not
    // just new ones.
    touch.UIBool = false;
    LeftFrame({600, -100});
    EXPECT_FLOAT_EQ(Position().x, -2.0f) << "moved while the player looks elsewhere";
}

TEST_F(AndroidTouchTest, ALeftDragThatBeginsOnAWidgetLeavesTheCamera) {
    engine.SetScreenSize(1280, 720);
    GameObject& canvas = GameObject::Create("Canvasui");
    canvas.AddComponent<Canvas>();
    GameObject& panel = GameObject::Create("Panel", &canvas);
    // The panel fills the screen, so the press at (500, 300) lands on it. The two moves that
    // follow show that the whole drag stays with the widget and not just its first frame.
    RectTransform::Of(panel).StretchToFillParent();
    panel.AddComponent<Image>();
    LeftFrame({500, 300}, true);
    LeftFrame({540, 300});
    LeftFrame({580, 300});
    EXPECT_EQ(Position(), glm::vec3(0.0f));
}

TEST_F(AndroidTouchTest, WheelAndPinchSlideTheCameraAlongItsViewWithinLimits) {
    GameObject& eye = AddEye();
    const glm::vec3 home = eye.transform().localPosition();
    const glm::vec3 aim = Aim(eye);
    WheelFrame(0.1f);  // one notch towards the field
    EXPECT_LT(touch.zoom(), 1.0f);
    // The zoom is a factor on the starting distance to the point looked at, so 1 is the 50 units
    // from AddEye and smaller values are nearer.
    EXPECT_NEAR(glm::distance(eye.transform().localPosition(), aim), 50.0f * touch.zoom(), 1e-3f);
    EXPECT_NEAR(glm::distance(Aim(eye), aim), 0.0f, 1e-3f) << "the camera no longer looks at the same place";
    // Enough wheel to run far past the near limit, so the zoom must stop exactly on it.
    WheelFrame(10.0f);
    EXPECT_FLOAT_EQ(touch.zoom(), AndroidTouch::kMinZoom);
    PinchFrame(-50.0f);  // fingers closing: farther
    const float pinched = touch.zoom();
    EXPECT_GT(pinched, AndroidTouch::kMinZoom);
    PinchFrame(50.0f);
    EXPECT_LT(touch.zoom(), pinched);
    WheelFrame(-10.0f);
    EXPECT_FLOAT_EQ(touch.zoom(), AndroidTouch::kMaxZoom);
    // At the far limit the camera is back where it began, so the starting view is also the
    // farthest one.
    EXPECT_NEAR(glm::distance(eye.transform().localPosition(), home), 0.0f, 1e-3f);
    touch.UIBool = false;
    // Both inputs would bring the camera nearer, and it is at the far limit, so either of them
    // getting through would change the zoom.
    WheelFrame(0.5f);
    PinchFrame(80.0f);
    EXPECT_FLOAT_EQ(touch.zoom(), AndroidTouch::kMaxZoom) << "zoomed while the player looks elsewhere";
}

}  // namespace
