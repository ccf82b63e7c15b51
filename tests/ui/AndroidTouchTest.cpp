// Camera panning by the middle mouse button and by one finger, the limits of each, the
// attention flag that stops touch panning, and the two test sounds.
#include "ui/AndroidTouch.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "sound/Audioman.h"

namespace {

class AndroidTouchTest : public ::testing::Test {
protected:
    Engine engine;
    GameObject& rig = GameObject::Create("Main Camera");
    AndroidTouch& touch = rig.AddComponent<AndroidTouch>();

    AndroidTouchTest() {
        engine.log().SetEcho(false);
        engine.RunFrame(0.25f);
    }

    glm::vec3 Position() const { return rig.transform().position(); }

    void MouseFrame(glm::vec2 axes) {
        engine.input().BeginFrame();
        engine.input().mouseHeld[2] = true;
        engine.input().mouseAxes = axes;
        engine.RunFrame(0.25f);
    }
    void SwipeFrame(glm::vec2 delta) {
        engine.input().BeginFrame();
        engine.input().touches = {Touch{0, glm::vec2(500, 300), delta, TouchPhase::Moved}};
        engine.RunFrame(0.25f);
    }
};

TEST_F(AndroidTouchTest, MiddleMouseMovesTheRigWithinItsLimits) {
    MouseFrame({0.4f, 0.0f});
    EXPECT_FLOAT_EQ(Position().x, 2.0f);
    MouseFrame({-1.0f, 1.0f});
    EXPECT_FLOAT_EQ(Position().x, -3.0f);
    EXPECT_FLOAT_EQ(Position().z, 5.0f);
    MouseFrame({100.0f, 100.0f});
    EXPECT_EQ(Position(), glm::vec3(24.0f, 0.0f, 10.0f));
    MouseFrame({-100.0f, -100.0f});
    EXPECT_EQ(Position(), glm::vec3(-22.0f, 0.0f, -15.0f));
}

TEST_F(AndroidTouchTest, OneFingerPansAgainstItsMovementAndStopsFurtherBack) {
    SwipeFrame({8.0f, -4.0f});
    EXPECT_FLOAT_EQ(Position().x, -2.0f);
    EXPECT_FLOAT_EQ(Position().z, 1.0f);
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
    auto& audio = dynamic_cast<RecordingAudio&>(engine.audio());
    audio.AddClip({"ScoreMedium_SFX", 0.5f});
    audio.AddClip({"VOC_Warrior_Combo_001", 0.5f});
    GameObject& eye = GameObject::Create("Main Camera", &rig);
    eye.transform().SetLocalPosition(glm::vec3(0, 38, -30));
    eye.AddComponent<Camera>();
    Audioman& sounds = GameObject::Create("Audioman").AddComponent<Audioman>();
    sounds.Clips = {{"ScoreMedium_SFX", 0.5f}, {"VOC_Warrior_Combo_001", 0.5f}};
    for (KeyCode key : {KeyCode::N, KeyCode::M}) {
        engine.input().BeginFrame();
        engine.input().PressKey(key);
        engine.RunFrame(0.25f);
        engine.input().ReleaseKey(key);
    }
    ASSERT_EQ(audio.plays().size(), 2u);
    EXPECT_EQ(audio.plays()[0].clip, "ScoreMedium_SFX");
    EXPECT_EQ(audio.plays()[1].clip, "VOC_Warrior_Combo_001");
    EXPECT_EQ(audio.plays()[0].position, glm::vec3(0, 38, -30));
}

}  // namespace
