// Rectangle geometry: anchors under a scaled canvas, screen-to-canvas conversion,
// re-parenting that keeps the on-screen place, stretching, and pointer-following writes.
#include "ui_fixture.h"

namespace {

// Checks RectTransform geometry by comparing world corners, in screen pixels, with values worked
// out by hand. The first test resizes the screen under fixed anchors, the second moves one card
// between parents with world or local values kept, and the third compares two ways of laying out
// equal trees. The first two allow a small tolerance through ExpectNear2, while the last demands
// exact equality. Positions passed between steps carry over, so the order of statements within a
// test matters.
glm::vec2 xy(glm::vec3 v) { return {v.x, v.y}; }

TEST(UiRect, CornersAndCanvasPointsFollowTheScreenSize) {
    UiScene scene;
    // Rect puts the pivot at the anchor, so Corner grows up and right from the bottom-left of the
    // canvas, and TopRight grows down and left from the opposite corner.
    RectTransform& corner = RectTransform::Of(scene.AddImage("Corner", nullptr, {0, 0}, {100, 50}, {200, 100}));
    RectTransform& topRight = RectTransform::Of(scene.AddImage("TopRight", nullptr, {1, 1}, {-10, -10}, {100, 50}));
    RectTransform& canvasRect = RectTransform::Of(*scene.canvas);

    // The corners are in screen pixels, while the sizes and offsets given to AddImage are in
    // canvas units. For 1024x768, TopRight's offset of 10 becomes 8 pixels, so its top-right is
    // (1016, 760), and its 100x50 size becomes 80x40, which puts its bottom-left at (936, 720).
    struct Case {
        int width, height;
        float scale;
        glm::vec2 cornerBL, cornerTR, topRightBL, topRightTR;
    };
    // 1280x720 is the reference; 2560x1080 (a phone held sideways) matches the height;
    // 1024x768 matches the width.
    const Case cases[] = {
        {1280, 720, 1.0f, {100, 50}, {300, 150}, {1170, 660}, {1270, 710}},
        {2560, 1080, 1.5f, {150, 75}, {450, 225}, {2395, 990}, {2545, 1065}},
        {1024, 768, 0.8f, {80, 40}, {240, 120}, {936, 720}, {1016, 760}},
    };
    // In these cases the scale is the smaller of width/1280 and height/720: 2560x1080 gives 2.0
    // and 1.5, so 1.5 is used; 1024x768 gives 0.8 and about 1.07, so 0.8 is used.
    for (const Case& c : cases) {
        scene.engine.SetScreenSize(c.width, c.height);
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_FLOAT_EQ(scene.canvas->GetComponent<Canvas>()->scaleFactor(), c.scale);
        // Corners are read straight after the resize with no frame in between, so they must
        // already reflect the new size. Their order is bottom-left, top-left, top-right,
        // bottom-right.
        auto k = corner.GetWorldCorners();
        ExpectNear2(xy(k[0]), c.cornerBL, "bottom-left");
        ExpectNear2(xy(k[1]), {c.cornerBL.x, c.cornerTR.y}, "top-left");
        ExpectNear2(xy(k[2]), c.cornerTR, "top-right");
        ExpectNear2(xy(k[3]), {c.cornerTR.x, c.cornerBL.y}, "bottom-right");
        auto t = topRight.GetWorldCorners();
        ExpectNear2(xy(t[0]), c.topRightBL, "anchored top-right, bottom-left");
        ExpectNear2(xy(t[2]), c.topRightTR, "anchored top-right, top-right");
        ExpectNear2(topRight.anchoredPosition(), {-10, -10}, "offset kept across sizes");

        glm::vec2 local;
        ASSERT_TRUE(canvasRect.ScreenPointToLocalPointInRectangle({0, 0}, local));
        // The canvas measures local points from its centre, so the screen's bottom-left is minus
        // half its size: at 1024x768 that is (-512, -384) / 0.8 = (-640, -480).
        ExpectNear2(local, glm::vec2(-c.width, -c.height) * 0.5f / c.scale, "screen origin in canvas units");
        ASSERT_TRUE(corner.ScreenPointToLocalPointInRectangle(c.cornerTR, local));
        // Corner's pivot is its bottom-left, so its top-right corner in local units equals its
        // size whatever the scale.
        ExpectNear2(local, {200, 100}, "top-right corner in the rectangle's own units");
        EXPECT_TRUE(corner.ContainsScreenPoint((c.cornerBL + c.cornerTR) * 0.5f));
        EXPECT_FALSE(corner.ContainsScreenPoint(c.cornerTR + glm::vec2(1, 1)));
    }
    // After a resize, the next frame lays out again before game code reads Transforms.
    scene.engine.SetScreenSize(1280, 720);
    scene.Frame();
    // TopRight's pivot is its top-right corner, so the Transform's position is that corner and not
    // the centre.
    ExpectNear2(xy(topRight.transform().position()), {1270, 710}, "pivot position after the frame");
}

TEST(UiRect, ReparentingKeepsTheOnScreenRectangle) {
    UiScene scene;
    GameObject& left = scene.AddImage("Left", nullptr, {0, 0}, {50, 50}, {300, 300});
    GameObject& right = scene.AddImage("Right", nullptr, {1, 0}, {-50, 50}, {400, 200});
    // The doubled scale means that keeping the card's place under this parent takes more than a
    // shifted offset: its size on screen has to be compensated too.
    right.transform().SetLocalScale(glm::vec3(2.0f));
    GameObject& card = scene.AddImage("Card", &left, {0.5f, 0.5f}, {20, -30}, {80, 60});
    RectTransform& rt = RectTransform::Of(card);
    // Left's centre is (200, 200), so the card's centre is (220, 170) and its corners run from
    // (180, 140) to (260, 200).
    const auto before = rt.GetWorldCorners();

    auto expectSame = [&](const char* how) {
        auto now = rt.GetWorldCorners();
        for (int i = 0; i < 4; ++i) ExpectNear2(xy(now[i]), xy(before[i]), how);
    };
    rt.SetParent(right, true);
    expectSame("RectTransform::SetParent");
    // The second move starts from the result of the first and is still compared with the original
    // corners, so an error left by either call shows up here.
    card.transform().SetParent(&scene.canvas->transform(), true);
    expectSame("Transform::SetParent, world kept");

    // A card stretched into its slot keeps its size while dragged on a full-screen layer.
    GameObject& slotA = scene.AddImage("SlotA", nullptr, {0, 0}, {0, 0}, {100, 100});
    GameObject& slotB = scene.AddImage("SlotB", nullptr, {0, 0}, {500, 300}, {140, 120});
    GameObject& layer = GameObject::Create("InitCanvas", scene.canvas);
    RectTransform::Of(layer).StretchToFillParent();
    // With world values not kept, the card takes its place from the slot, and stretching then
    // gives it the slot's 100x100.
    rt.SetParent(slotA, false);
    rt.StretchToFillParent();
    // The layer is 1280x720, so a card that merely stayed stretched would grow to fill the screen;
    // keeping world values has to hold it at 100x100.
    card.transform().SetParent(&layer.transform(), true);
    auto dragged = rt.GetWorldCorners();
    ExpectNear2(xy(dragged[0]), {0, 0}, "on the layer, bottom-left");
    ExpectNear2(xy(dragged[2]), {100, 100}, "on the layer, top-right");

    // Its position follows the pointer; dropped, it sits at the new slot's pivot.
    card.transform().SetPosition({900, 200, 0});
    ExpectNear2(xy(rt.worldCenter()), {900, 200}, "follows a written position");
    // The card is 100x100 around (900, 200), so its lower-left offset from the layer's corner is
    // (900 - 50, 200 - 50).
    ExpectNear2(rt.offsetMin(), {850, 150}, "offsets read back from the write");
    card.transform().SetParent(&slotB.transform(), true);
    // Local zero is slot B's pivot, its bottom-left corner at (500, 300). The card's own pivot is
    // its centre, so it extends 50 units to each side of that point and does not fill the slot.
    card.transform().SetLocalPosition(glm::vec3(0.0f));
    auto dropped = rt.GetWorldCorners();
    ExpectNear2(xy(dropped[0]), {450, 250}, "dropped, bottom-left");
    ExpectNear2(xy(dropped[2]), {550, 350}, "dropped, top-right");

    // Moved with its local values kept, a stretched card fills the new slot.
    GameObject& other = scene.AddImage("Other", &slotA, {0, 0}, {0, 0}, {1, 1});
    RectTransform::Of(other).StretchToFillParent();
    other.transform().SetParent(&slotB.transform(), false);
    auto filled = RectTransform::Of(other).GetWorldCorners();
    ExpectNear2(xy(filled[0]), {500, 300}, "fills slot B, bottom-left");
    // Slot B starts at (500, 300) and measures 140x120, which puts the far corner at (640, 420).
    ExpectNear2(xy(filled[2]), {640, 420}, "fills slot B, top-right");
}

// The frame's layout reads each parent's size once; it must leave every rectangle and
// Transform exactly as syncing each rectangle in turn does, also the frame after
// Transforms were written directly (read back into the rectangles) and re-parented.
TEST(UiRect, FrameLayoutMatchesSyncingEachRectangle) {
    UiScene scene;
    // The index into objects is how the steps below name a node: 0 root, 1 Panel, 2 Row, 3 NoRect,
    // 4 Inner, 5 Cell. The order is fixed at build time and is not updated when Cell changes
    // parent.
    struct Tree {
        GameObject* root;
        std::vector<GameObject*> objects;  // depth first
    };
    auto build = [&](const char* name) {
        Tree tree{&GameObject::Create(name), {}};
        tree.root->AddComponent<Canvas>();
        GameObject& panel = GameObject::Create("Panel", tree.root);
        RectTransform& p = RectTransform::Of(panel);
        // Fractions that binary floats cannot hold exactly make rounding visible, so a layout that
        // computes in another order could fail the exact comparison.
        p.SetAnchors({0.1f, 0.3f}, {0.7f, 0.9f});
        p.SetPivot({0.3f, 0.7f});
        GameObject& row = GameObject::Create("Row", &panel);
        RectTransform& r = RectTransform::Of(row);
        r.SetAnchors({0.35f, 0.15f}, {0.65f, 0.85f});
        r.SetSizeDelta({-3.3f, 7.7f});
        // RectTransform::Of is not called for this node, so Inner's layout has to cope with a
        // parent that was given no rectangle.
        GameObject& hole = GameObject::Create("NoRect", &row);
        GameObject& cell = GameObject::Create("Cell", &row);
        UiScene::Rect(cell, {0.9f, 0.1f}, {1.1f, -2.3f}, {33.3f, 11.1f});
        GameObject& inner = GameObject::Create("Inner", &hole);
        UiScene::Rect(inner, {0.2f, 0.6f}, {0.7f, 0.3f}, {10, 10});
        tree.objects = {tree.root, &panel, &row, &hole, &inner, &cell};
        return tree;
    };
    Tree synced = build("Synced");
    Tree laid = build("Laid");
    // Writes Transforms directly, behind the rectangles' backs, so the next layout has to read
    // them back. Both trees get the same writes; f grows with the round, from 0.37 to 1.48.
    auto disturb = [](Tree& tree, int round) {
        float f = 0.37f * static_cast<float>(round + 1);
        tree.objects[1]->transform().SetLocalPosition({13.7f * f, -5.1f * f, 0.0f});
        tree.objects[5]->transform().SetLocalPosition({-0.3f * f, 91.9f * f, 0.0f});
        // Cell moves from Row to Panel after its new local position is written and before any
        // layout. Panel still precedes it in objects, so syncing in list order remains parent
        // first.
        if (round == 1) tree.objects[5]->transform().SetParent(&tree.objects[1]->transform(), true);
        if (round == 2) tree.objects[2]->transform().SetLocalPosition({1.0f / 3.0f, 2.0f / 7.0f, 0.0f});
    };
    // The trees are not rebuilt between rounds, so a difference that starts in one round carries
    // into the next, and round 3 runs on the re-parented tree.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        disturb(synced, round);
        disturb(laid, round);
        for (GameObject* o : synced.objects)
            if (auto* rect = o->GetComponent<RectTransform>()) rect->Sync();
        RectTransform::LayOutTree(*laid.root);
        for (size_t i = 0; i < synced.objects.size(); ++i) {
            const Transform& a = synced.objects[i]->transform();
            const Transform& b = laid.objects[i]->transform();
            // Exact equality is intended here; a tolerance would hide a different order of float
            // operations.
            EXPECT_EQ(a.localPosition(), b.localPosition()) << synced.objects[i]->name();
            EXPECT_EQ(a.localScale(), b.localScale()) << synced.objects[i]->name();
        }
        // Rectangles are compared in a second pass, so all Transforms have been checked before a
        // rectangle getter is called.
        for (size_t i = 0; i < synced.objects.size(); ++i) {
            auto* a = synced.objects[i]->GetComponent<RectTransform>();
            auto* b = laid.objects[i]->GetComponent<RectTransform>();
            if (!a) continue;
            EXPECT_EQ(a->sizeDelta(), b->sizeDelta()) << synced.objects[i]->name();
            EXPECT_EQ(a->anchoredPosition(), b->anchoredPosition()) << synced.objects[i]->name();
        }
    }
}

}  // namespace
