// The headless script's "click PATH" presses and releases at the centre of a widget;
// "press PATH" holds the pointer down there until a "release", wherever that is.
#include "platform/headless/HeadlessRunner.h"
#include "ui_fixture.h"

namespace {

// Runs short scripts through a HeadlessRunner against a live UiScene and checks what the widgets
// received. Each test parses its script text into options, runs it on the scene's engine, then
// reads listener counts or recorded hooks. A second run with a path that has no active widget must
// return false and fill the error string.
TEST(UiHeadless, ScriptClickPressesTheWidgetCentre) {
    UiScene scene(1920, 1080);
    GameObject& main = GameObject::Create("Main", scene.canvas);
    RectTransform::Of(main).StretchToFillParent();
    GameObject& buttonObject = scene.AddImage("Btn", &main, {1, 0}, {-40, 40}, {160, 60});
    int clicks = 0;
    // Btn spans 1080 to 1240 in canvas units and Other ends at 1080, so the two touch along one
    // edge.
    buttonObject.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    // A neighbour that a press off the centre would reach instead.
    auto& neighbour = scene.AddImage("Other", &main, {1, 0}, {-200, 40}, {160, 60}).AddComponent<HookRecorder>();

    HeadlessOptions options;
    options.seconds = 1.0;
    // The path is accepted with and without its leading slash, hence two clicks.
    options.script = ScenarioScript::Parse("at 0.1 click /Canvasui/Main/Btn\nat 0.5 click Canvasui/Main/Btn\n", "s.txt");
    HeadlessRunner runner(scene.engine);
    std::string error;
    ASSERT_TRUE(runner.Run(options, error)) << error;
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(neighbour.hooks.empty());
    // At 1920x1080 the canvas scale is 1.5: the offset of 40 becomes 60 pixels, and half of 160x60
    // becomes 120x45.
    ExpectNear2(*scene.engine.widgetCenter(buttonObject), {1920 - 60 - 120, 60 + 45}, "centre in pixels");

    buttonObject.SetActive(false);
    options.script = ScenarioScript::Parse("at 0 click /Canvasui/Main/Btn\n", "s.txt");
    HeadlessRunner again(scene.engine);
    EXPECT_FALSE(again.Run(options, error));
    EXPECT_NE(error.find("/Canvasui/Main/Btn"), std::string::npos) << error;
}

TEST(UiHeadless, ScriptPressHoldsOnTheWidgetCentreUntilTheRelease) {
    UiScene scene(1280, 720);
    GameObject& spell = scene.AddImage("Spell", nullptr, {1, 0}, {-40, 40}, {100, 100});
    auto& hooks = spell.AddComponent<HookRecorder>();
    HeadlessOptions options;
    options.seconds = 1.0;
    // Spell covers x 1140 to 1240 and y 40 to 140, so 300 400 is well outside it.
    options.script = ScenarioScript::Parse("at 0.1 press /Canvasui/Spell\nat 0.5 release 300 400\n", "s.txt");
    HeadlessRunner runner(scene.engine);
    std::string error;
    ASSERT_TRUE(runner.Run(options, error)) << error;
    // Up still goes to the widget that took the press, though the pointer has left it.
    EXPECT_EQ(hooks.hooks, (std::vector<std::string>{"Down", "Up"}))
        << "held from 0.1 s, let go away from the widget at 0.5 s: no click";
    EXPECT_EQ(scene.engine.input().mousePosition, glm::vec2(300, 400));

    options.script = ScenarioScript::Parse("at 0 press /Canvasui/Nothing\n", "s.txt");
    HeadlessRunner again(scene.engine);
    EXPECT_FALSE(again.Run(options, error));
    EXPECT_NE(error.find("s.txt:1: press: no active widget at '/Canvasui/Nothing'"), std::string::npos) << error;
}

}  // namespace
