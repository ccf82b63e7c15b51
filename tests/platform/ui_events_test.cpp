// Pointer events: which widget catches the pointer, press/release/click and drag
// delivery, click filters, touches, and button listeners.
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ClickFilter.h"
#include "platform/ui/Text.h"
#include "ui_fixture.h"

namespace {

using Hooks = std::vector<std::string>;

TEST(UiEvents, TopmostCatchingWidgetWins) {
    UiScene scene;
    // An earlier canvas with a higher sorting order draws above the later one.
    GameObject& popupCanvas = GameObject::Create("Popup");
    // First among the roots, so only the sorting order can put it on top.
    popupCanvas.transform().SetSiblingIndex(0);
    popupCanvas.AddComponent<Canvas>().sortingOrder = 1;
    GameObject& back = scene.AddImage("Back", nullptr, {0, 0}, {0, 0}, {400, 400});
    GameObject& group = GameObject::Create("Group", scene.canvas);
    // The group has no image of its own. Filling its parent keeps Front's offsets measured from
    // the same corner as Back's.
    RectTransform::Of(group).StretchToFillParent();
    GameObject& front = scene.AddImage("Front", &group, {0, 0}, {100, 100}, {100, 100});
    GameObject& popup = scene.AddImage("Popup", &popupCanvas, {0, 0}, {300, 300}, {50, 50});
    GameObject& worldCanvas = GameObject::Create("HealthBar");
    worldCanvas.AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
    // Large enough to cover every point asked below, so it would win or show up at (900, 600) if
    // world-space canvases took part.
    scene.AddImage("Bar", &worldCanvas, {0.5f, 0.5f}, {0, 0}, {5000, 5000});

    EXPECT_EQ(EventSystem::Raycast({150, 150}), &front);
    EXPECT_EQ(EventSystem::Raycast({50, 50}), &back);
    EXPECT_EQ(EventSystem::Raycast({310, 310}), &popup);
    EXPECT_EQ(EventSystem::Raycast({900, 600}), nullptr) << "a world-space canvas never catches";

    // Front is taken out in three ways: its own flag, its group, and disabling its image. The
    // first two are undone before the next, so each check has a single cause.
    front.GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(EventSystem::Raycast({150, 150}), &back);
    front.GetComponent<Image>()->raycastTarget = true;
    CanvasGroup& noCatch = group.AddComponent<CanvasGroup>();
    noCatch.blocksRaycasts = false;
    EXPECT_EQ(EventSystem::Raycast({150, 150}), &back) << "a group turns catching off for its subtree";
    // A disabled group has no say, although its blocksRaycasts is still false.
    noCatch.SetEnabled(false);
    EXPECT_EQ(EventSystem::Raycast({150, 150}), &front);
    front.GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(EventSystem::Raycast({150, 150}), &back) << "a hidden widget does not catch";

    // Goes through a whole frame instead of a direct query. Front's image is still disabled, so
    // Back is the one found.
    scene.MoveTo({50, 50});
    EXPECT_EQ(EventSystem::current().objectUnderPointer(), &back);
}

TEST(UiEvents, ClickNeedsPressAndReleaseOnTheSameWidget) {
    UiScene scene;
    GameObject& a = scene.AddImage("A", nullptr, {0, 0}, {0, 0}, {100, 100});
    GameObject& b = scene.AddImage("B", nullptr, {0, 0}, {200, 0}, {100, 100});
    // These are references into the recorders, so they show new events without being fetched
    // again, and they keep old ones until cleared.
    auto& hooksA = a.AddComponent<HookRecorder>().hooks;
    auto& hooksB = b.AddComponent<HookRecorder>().hooks;

    scene.ClickAt({50, 50});
    EXPECT_EQ(hooksA, (Hooks{"Down", "Up", "Click"}));
    hooksA.clear();

    scene.PressAt({50, 50});
    scene.ReleaseAt({250, 50});
    EXPECT_EQ(hooksA, (Hooks{"Down", "Up"})) << "the release goes to the pressed widget, without a click";
    EXPECT_TRUE(hooksB.empty());

    scene.PressAt({500, 500});
    // A is under the pointer at the release but was never pressed, so it gets neither Up nor Click
    // and its list stays as it was.
    scene.ReleaseAt({50, 50});
    EXPECT_EQ(hooksA, (Hooks{"Down", "Up"})) << "a press on nothing clicks nothing";
}

TEST(UiEvents, DragBeginsPastTheThresholdMovesAndEnds) {
    UiScene scene;
    GameObject& card = scene.AddImage("Card", nullptr, {0, 0}, {0, 0}, {100, 100});
    auto& hooks = card.AddComponent<HookRecorder>().hooks;

    scene.PressAt({50, 50});
    scene.MoveTo({55, 50});  // under the 10-pixel threshold: still a press
    EXPECT_EQ(hooks, (Hooks{"Down"}));
    // Now 30 pixels from the press. The frame that crosses the threshold delivers BeginDrag and
    // the first Drag together.
    scene.MoveTo({80, 50});
    EXPECT_EQ(hooks, (Hooks{"Down", "BeginDrag", "Drag"}));
    scene.Frame();  // no movement, no drag report
    // Far outside the card, which still gets the Drag because it holds the press.
    scene.MoveTo({400, 300});
    EXPECT_TRUE(EventSystem::current().pointer().dragging);
    // Released where the pointer already is, so no further Drag is added. Up comes before EndDrag,
    // and no Click follows.
    scene.ReleaseAt({400, 300});
    EXPECT_EQ(hooks, (Hooks{"Down", "BeginDrag", "Drag", "Drag", "Up", "EndDrag"}));
    EXPECT_FALSE(EventSystem::current().pointer().dragging);
}

// Catches presses everywhere but inside a hole (as the tutorial's mask does).
class HoleFilter : public Component, public ClickFilter {
public:
    UIRect hole;
    // Counts the queries, so the test can tell how often the event system asks.
    int asked = 0;
    bool IsRaycastLocationValid(glm::vec2 p) override {
        ++asked;
        // False lets the pointer pass to whatever lies beneath; true makes the widget catch it as
        // usual.
        return !hole.Contains(p);
    }
};

TEST(UiEvents, ClickFilterLetsPressesThroughItsHoleOnly) {
    UiScene scene;
    GameObject& buttonObject = scene.AddImage("Btn", nullptr, {0, 0}, {100, 100}, {100, 50});
    int clicks = 0;
    buttonObject.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    // Created after the button, so it lies above it, and it covers the whole screen. Without the
    // filter no press could reach the button.
    GameObject& mask = scene.AddImage("Mask", nullptr, {0, 0}, {0, 0}, {1280, 720});
    HoleFilter& filter = mask.AddComponent<HoleFilter>();
    // The same rectangle as the button's.
    filter.hole = {100, 100, 100, 50};
    auto& maskHooks = mask.AddComponent<HookRecorder>().hooks;

    scene.ClickAt({150, 125});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(maskHooks.empty());
    scene.ClickAt({250, 125});
    EXPECT_EQ(clicks, 1) << "swallowed outside the hole";
    EXPECT_EQ(maskHooks, (Hooks{"Down", "Up", "Click"}));
    // Two clicks so far, each a press frame and a release frame, make four.
    EXPECT_EQ(filter.asked, 4) << "asked once a frame";
    // Without its filter the mask is a plain image and catches the press even where the hole was.
    filter.SetEnabled(false);
    scene.ClickAt({150, 125});
    EXPECT_EQ(clicks, 1) << "a disabled filter no longer opens the hole";
}

TEST(UiEvents, LabelPassesTheClickToItsButtonAndTouchesArePointers) {
    UiScene scene;
    GameObject& buttonObject = scene.AddImage("Btn", nullptr, {0, 0}, {0, 0}, {200, 100});
    Button& button = buttonObject.AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    // A child is drawn over its parent, so the label is what the pointer hits. The press then goes
    // up to the button, and the two checks after it tell these objects apart.
    GameObject& label = GameObject::Create("Label", &buttonObject);
    label.AddComponent<Text>().text = "Buy";
    RectTransform::Of(label).StretchToFillParent();

    scene.PressAt({100, 50});
    EXPECT_EQ(EventSystem::current().objectUnderPointer(), &label);
    EXPECT_EQ(EventSystem::current().pointer().pointerPress.get(), &buttonObject);
    EXPECT_EQ(button.state(), Button::State::Pressed);
    scene.ReleaseAt({100, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.state(), Button::State::Normal);

    scene.Frame([](InputState& in) { in.touches.push_back({7, {60, 40}, {0, 0}, TouchPhase::Began}); });
    EXPECT_EQ(button.state(), Button::State::Pressed);
    // The touch added in the frame before is still in the input state, so it is ended in place
    // instead of being added again.
    scene.Frame([](InputState& in) { in.touches[0].phase = TouchPhase::Ended; });
    EXPECT_EQ(clicks, 2) << "a tap of the first finger clicks";

    // A button that is not interactable ignores the click, so the count stays at 2.
    button.interactable = false;
    scene.ClickAt({100, 50});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(button.state(), Button::State::Disabled);
}

TEST(UiEvents, RebindingListenersReplacesThemFromTheNextClick) {
    UiScene scene;
    Button& button = scene.AddImage("Btn", nullptr, {0, 0}, {0, 0}, {100, 100}).AddComponent<Button>();
    Hooks calls;
    button.onClick.AddListener([&] { calls.push_back("old"); });
    // Removes "old" before any click, so it must never appear in the calls.
    button.onClick.RemoveAllListeners();
    // A listener that rebinds its own button, as the panels do when they refresh.
    button.onClick.AddListener([&] {
        calls.push_back("first");
        // Empties the list while the click is still going through it. "second" must run all the
        // same, and this closure has to stay alive, because the next line still uses what it
        // captured.
        button.onClick.RemoveAllListeners();
        button.onClick.AddListener([&] { calls.push_back("rebound"); });
    });
    button.onClick.AddListener([&] { calls.push_back("second"); });

    scene.ClickAt({50, 50});
    // "rebound" was added during this click but must wait for the next one.
    EXPECT_EQ(calls, (Hooks{"first", "second"}));
    scene.ClickAt({50, 50});
    EXPECT_EQ(calls, (Hooks{"first", "second", "rebound"}));
    // The rebinding dropped "first" and "second" for good, leaving only "rebound".
    EXPECT_EQ(button.onClick.listenerCount(), 1);
}

}  // namespace

namespace {

// The canvas list keeps creation order through a frame in which several canvases go (as
// enemies fall with their health bars) and one made right after, whose memory may be a
// gone one's.
TEST(UiEvents, CanvasesThatGoLeaveTheListAndTheRestKeepTheirOrder) {
    UiScene scene;
    std::vector<GameObject*> bars;
    for (int i = 0; i < 5; ++i) {
        GameObject& bar = GameObject::Create("bar" + std::to_string(i));
        bar.AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
        bars.push_back(&bar);
    }
    scene.Frame();
    // Two canvases that are not neighbours, so the ones between and after them have to close up
    // without changing order.
    Destroy(bars[1]);
    Destroy(bars[3]);
    scene.Frame();
    // Made after the frame that removed the others and checked without running another, so it must
    // join the end of the list at once.
    GameObject& late = GameObject::Create("late");
    late.AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
    std::vector<std::string> names;
    for (const Canvas* c : EventSystem::current().canvases(RenderMode::WorldSpace)) names.push_back(c->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"bar0", "bar2", "bar4", "late"}));
    // The scene's own canvas is the single overlay one; with the four world-space canvases it
    // makes the five objects counted last.
    EXPECT_EQ(EventSystem::current().canvases(RenderMode::ScreenSpaceOverlay).size(), 1u);
    EXPECT_EQ(Canvas::WorldCanvases().size(), 4u);
    EXPECT_EQ(EventSystem::current().canvasObjects().size(), 5u);
}

}  // namespace
