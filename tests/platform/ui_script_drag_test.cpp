// The headless script's "drag PATH PATH": a press on the first widget, the pointer
// moved over several frames, the release over the second.
#include "platform/headless/HeadlessRunner.h"
#include "ui_fixture.h"

namespace {

// Notes where each drag report found the pointer, and the widget under it at the release.
class DropRecorder : public HookRecorder {
public:
    std::vector<glm::vec2> dragPositions;
    // Stays null if no release arrives or if nothing lies under the pointer at that moment.
    GameObject* releasedOver = nullptr;
    void OnDrag(PointerEventData& data) override {
        // Calling the base keeps "Drag" in the hook list, so order and positions can both be
        // checked.
        HookRecorder::OnDrag(data);
        dragPositions.push_back(data.position);
    }
    void OnPointerUp(PointerEventData& data) override {
        HookRecorder::OnPointerUp(data);
        // The hook arrives at the pressed widget, so the widget below the pointer has to be taken
        // from the event's current raycast.
        releasedOver = data.pointerCurrentRaycast.gameObject.get();
    }
};

TEST(UiScriptDrag, PressesOnTheFirstWidgetMovesAndReleasesOverTheSecond) {
    UiScene scene;
    GameObject& from = scene.AddImage("From", nullptr, {0, 0}, {20, 20}, {80, 80});
    // From is centred at (60, 60) and To at (1220, 660), far enough apart that the drag clearly
    // leaves From.
    GameObject& to = scene.AddImage("To", nullptr, {1, 1}, {-20, -20}, {80, 80});
    DropRecorder& recorder = from.AddComponent<DropRecorder>();
    HeadlessOptions options;
    options.seconds = 1.0;
    options.script = ScenarioScript::Parse("at 0.2 drag Canvasui/From Canvasui/To\n", "s.txt");
    HeadlessRunner runner(scene.engine);
    std::string error;
    ASSERT_TRUE(runner.Run(options, error)) << error;
    EXPECT_EQ(recorder.hooks.front(), "Down");
    // EndDrag comes after Up, so it closes the list.
    EXPECT_EQ(recorder.hooks.back(), "EndDrag");
    EXPECT_GE(recorder.dragPositions.size(), 3u) << "the pointer moves over several frames";
    EXPECT_EQ(recorder.releasedOver, &to);
    ExpectNear2(recorder.dragPositions.back(), *scene.engine.widgetCenter(to), "last drag report at the target");
}

TEST(UiScriptDrag, AMissingEndIsAnErrorOfItsLine) {
    UiScene scene;
    scene.AddImage("From", nullptr, {0, 0}, {20, 20}, {80, 80});
    HeadlessOptions options;
    options.seconds = 0.5;
    options.script = ScenarioScript::Parse("\nat 0 drag Canvasui/From Canvasui/Gone\n", "s.txt");
    HeadlessRunner runner(scene.engine);
    std::string error;
    EXPECT_FALSE(runner.Run(options, error));
    EXPECT_EQ(error, "s.txt:2: drag: no active widget at 'Canvasui/Gone'");
    // A drag with one path is rejected while parsing, by an exception, before a runner is
    // involved.
    EXPECT_THROW(ScenarioScript::Parse("at 0 drag Canvasui/From\n", "s.txt"), ScriptError);
}

}  // namespace
