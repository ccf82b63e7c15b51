// Which canvases are drawn over the screen, in which order, and which catch the pointer,
// while render modes, enabled flags, activity and parents change during play.
#include "ui_fixture.h"

namespace {

using Canvases = std::vector<Canvas*>;

Canvas& AddCanvas(const char* name, GameObject* parent = nullptr, int sortingOrder = 0) {
    auto& canvas = GameObject::Create(name, parent).AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

TEST(UiCanvas, OverlayOrderFollowsEnabledActivityParentsAndSiblings) {
    UiScene scene;
    Canvas& hud = *scene.canvas->GetComponent<Canvas>();
    Canvas& popup = AddCanvas("Popup");
    Canvas& below = AddCanvas("Below", nullptr, -1);
    GameObject& holder = GameObject::Create("Holder");
    Canvas& first = AddCanvas("First", &holder, 3);
    Canvas& second = AddCanvas("Second", &holder, 3);
    EXPECT_EQ(Canvas::OverlayCanvasesInDrawOrder(), (Canvases{&below, &hud, &popup, &first, &second}));

    popup.SetEnabled(false);
    below.gameObject().SetActive(false);
    EXPECT_EQ(Canvas::OverlayCanvasesInDrawOrder(), (Canvases{&hud, &first, &second}));
    popup.SetEnabled(true);
    below.gameObject().SetActive(true);

    // A canvas under another is part of it; back at the root it comes after the roots
    // that stayed there, which reorders canvases of equal sorting order.
    scene.canvas->transform().SetParent(&popup.transform());
    EXPECT_EQ(Canvas::OverlayCanvasesInDrawOrder(), (Canvases{&below, &popup, &first, &second}));
    scene.canvas->transform().SetParent(nullptr);
    EXPECT_EQ(Canvas::OverlayCanvasesInDrawOrder(), (Canvases{&below, &popup, &hud, &first, &second}));

    second.transform().SetSiblingIndex(0);
    EXPECT_EQ(Canvas::OverlayCanvasesInDrawOrder(), (Canvases{&below, &popup, &hud, &second, &first}));
}

TEST(UiCanvas, RenderModeChangesAreSeenByTheNextQuery) {
    UiScene scene;
    Canvas& hud = *scene.canvas->GetComponent<Canvas>();
    GameObject& barObject = GameObject::Create("Bar");
    Canvas& bar = barObject.AddComponent<Canvas>();
    bar.renderMode = RenderMode::WorldSpace;
    GameObject& fill = scene.AddImage("Fill", &barObject, {0.5f, 0.5f}, {0, 0}, {100, 100});
    Canvas& later = AddCanvas("Later");
    later.renderMode = RenderMode::WorldSpace;
    const glm::vec2 centre{640, 360};
    EXPECT_EQ(Canvas::OverlayCanvasesInDrawOrder(), (Canvases{&hud}));
    EXPECT_EQ(Canvas::WorldCanvases(), (Canvases{&bar, &later}));
    EXPECT_EQ(EventSystem::Raycast(centre), nullptr);

    bar.renderMode = RenderMode::ScreenSpaceOverlay;
    EXPECT_EQ(Canvas::OverlayCanvasesInDrawOrder(), (Canvases{&hud, &bar}));
    EXPECT_EQ(Canvas::WorldCanvases(), (Canvases{&later}));
    EXPECT_EQ(EventSystem::Raycast(centre), &fill);
    // The frame's layout places it over a resized screen before anything asks the rectangle.
    scene.engine.SetScreenSize(2560, 1440);
    scene.Frame();
    ExpectNear2(glm::vec2(fill.transform().position()), {1280, 720}, "laid out over the new screen");

    // Back in the world it takes its place in creation order again.
    bar.renderMode = RenderMode::WorldSpace;
    EXPECT_EQ(Canvas::WorldCanvases(), (Canvases{&bar, &later}));
    EXPECT_EQ(EventSystem::Raycast(centre), nullptr);

    // An overlay canvas under a world-space one is part of the world one.
    Canvas& inner = AddCanvas("Inner", &barObject);
    EXPECT_EQ(Canvas::OverlayCanvasesInDrawOrder(), (Canvases{&hud}));
    EXPECT_FALSE(inner.isOverlay());
}

TEST(UiCanvas, ModeSetWhileBuildingAndDestroyedCanvasesLeaveTheLists) {
    UiScene scene;
    Canvas& hud = *scene.canvas->GetComponent<Canvas>();
    scene.engine.BeginConstruction();
    GameObject& barObject = GameObject::Create("Bar");
    Canvas& bar = barObject.AddComponent<Canvas>();
    bar.renderMode = RenderMode::WorldSpace;  // before it wakes and registers
    scene.engine.EndConstruction();
    EXPECT_EQ(Canvas::WorldCanvases(), (Canvases{&bar}));
    EXPECT_EQ(Canvas::OverlayCanvasesInDrawOrder(), (Canvases{&hud}));

    Canvas& gone = AddCanvas("Gone");
    gone.renderMode = RenderMode::WorldSpace;
    gone.renderMode = RenderMode::ScreenSpaceOverlay;
    scene.engine.DestroyObject(gone.gameObject(), 0.0f);
    scene.engine.DestroyObject(barObject, 0.0f);
    scene.Frame();
    EXPECT_EQ(Canvas::WorldCanvases(), Canvases{});
    EXPECT_EQ(Canvas::OverlayCanvasesInDrawOrder(), (Canvases{&hud}));
}

}  // namespace
