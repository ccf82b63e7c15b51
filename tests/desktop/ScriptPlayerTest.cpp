// Scenario scripts played as their times come, as the window plays them in real time.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/headless/ScriptPlayer.h"

namespace {

// Feeds short scripts to a player at chosen times and reads the engine's input or the error that
// results. Each call applies the commands whose time has come since the call before, so times must
// rise from call to call. Calling BeginFrame in between clears the one-frame edges, leaving only
// the held state.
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

TEST(ScriptPlayerTest, AClickOnAMissingWidgetFailsAsFileLineReasonAndIsLogged) {
    Engine engine;
    ScenarioScript script = ScenarioScript::Parse("# nothing here\nat 0.2 click /Canvasui/Nowhere\n", "play.txt");
    ScriptPlayer player(script);
    std::string error;
    EXPECT_TRUE(player.Play(engine, 0.1, error));
    EXPECT_FALSE(player.Play(engine, 0.3, error));
    EXPECT_EQ(error, "play.txt:2: click: no active widget at '/Canvasui/Nowhere'");
    EXPECT_EQ(engine.log().errors(), std::vector<std::string>{error});
}

}  // namespace
