// Scenario scripts played by the desktop loop in real time.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/desktop/ScriptPlayer.h"

namespace {

TEST(ScriptPlayerTest, AppliesEachCommandOnceItsTimeHasCome) {
    Engine engine;
    ScenarioScript script = ScenarioScript::Parse("at 0 key A\nat 0.5 press 10 20\nat 1 release\n", "test");
    ScriptPlayer player(script);
    std::string error;
    ASSERT_TRUE(player.Play(engine, 0.0, error)) << error;
    EXPECT_TRUE(engine.input().keyDown[static_cast<int>(KeyCode::A)]);
    engine.input().BeginFrame();
    ASSERT_TRUE(player.Play(engine, 0.49, error));
    EXPECT_FALSE(engine.input().mouseHeld[0]);
    ASSERT_TRUE(player.Play(engine, 0.51, error));
    EXPECT_TRUE(engine.input().mouseDown[0]);
    EXPECT_EQ(engine.input().mousePosition, glm::vec2(10, 20));
    engine.input().BeginFrame();
    ASSERT_TRUE(player.Play(engine, 0.9, error));
    EXPECT_TRUE(engine.input().mouseHeld[0]);
    ASSERT_TRUE(player.Play(engine, 1.2, error));
    EXPECT_TRUE(engine.input().mouseUp[0]);
}

TEST(ScriptPlayerTest, AClickOnAMissingWidgetFailsWithItsLine) {
    Engine engine;
    ScenarioScript script = ScenarioScript::Parse("# nothing here\nat 0.2 click /Canvasui/Nowhere\n", "test");
    ScriptPlayer player(script);
    std::string error;
    EXPECT_TRUE(player.Play(engine, 0.1, error));
    EXPECT_FALSE(player.Play(engine, 0.3, error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    EXPECT_NE(error.find("/Canvasui/Nowhere"), std::string::npos) << error;
}

}  // namespace
