// The highlight mask: its click filter lets a press through only inside the
// highlighted control and hides the mask 0.1 s later; the rectangular hole starts over
// the whole screen and shrinks onto its target, at several screen sizes; the round
// hole does the same around its fixed target.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "guidance_scene.h"
#include "platform/ui/UIMaterial.h"
#include "tutorial/CircleGuidanceController.h"

namespace {

// The canvas's own corners in its local units (its centre at the origin).
std::array<glm::vec2, 4> CanvasCorners(GameObject& canvas) {
    // The rect's x and y are its lower left corner, so the four points run round the canvas from
    // there. Both hole tests measure from these points how far a starting hole has to reach.
    UIRect r = RectTransform::Of(canvas).rect();
    return {glm::vec2(r.x, r.y), {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
}

// The centre of a widget in the local units of the canvas, found through the transforms.
glm::vec2 LocalCentre(GameObject& canvas, Image& widget) {
    // The world centre goes back through the canvas's transform because the shader's _Center is
    // compared in those same units. The conversion to vec2 drops z.
    return glm::vec2(canvas.transform().InverseTransformPoint(widget.rectTransform().worldCenter()));
}

// One screen size in pixels with the target's anchor, offset and size as AddButton takes them.
struct HoleCase {
    int width, height;
    glm::vec2 anchor, offset, size;
};

TEST(GuidanceMask, APressReachesOnlyTheHighlightedControlAndHidesTheMaskSoonAfter) {
    GuidanceScene scene;
    int targetClicks = 0, besideClicks = 0;
    Image& target = scene.AddButton("Target", {0.5f, 0.5f}, {0, 0}, {160, 60}, targetClicks);
    // The two buttons share an anchor and are 160 wide with their centres 200 apart, which leaves
    // 40 units between them. A click on one centre is therefore clearly outside the other button.
    Image& beside = scene.AddButton("Beside", {0.5f, 0.5f}, {200, 0}, {160, 60}, besideClicks);
    scene.mask->SetActive(true);
    scene.hole->NextTarget(target);

    scene.MoveTo(scene.CentreOf(beside.gameObject()));
    EXPECT_EQ(EventSystem::current().objectUnderPointer(), &beside.gameObject()) << "hovering passes the mask";
    scene.ClickAt(scene.CentreOf(beside.gameObject()));
    // Half a second is five times the closing delay, so a close started by the swallowed press
    // would have hidden the mask before the check below.
    scene.Seconds(0.5f);
    EXPECT_EQ(besideClicks, 0) << "a press beside the hole is swallowed";
    EXPECT_TRUE(scene.mask->activeSelf());

    scene.ClickAt(scene.CentreOf(target.gameObject()));
    EXPECT_EQ(targetClicks, 1);
    // The two waits add up to 2 and then 7 frames, about 0.033 s and 0.117 s, and so fall on
    // either side of the 0.1 s delay. Changing kDt or the delay means choosing these counts again.
    scene.Seconds(2 * GuidanceScene::kDt);
    EXPECT_TRUE(scene.mask->activeSelf()) << "0.05 s after the press";
    scene.Seconds(5 * GuidanceScene::kDt);
    EXPECT_FALSE(scene.mask->activeSelf()) << "0.13 s after the press";

    // The earlier press hid the mask, so it has to be shown again before the case without a
    // target. The count staying at 1 then proves that the same click which got through before is
    // now stopped.
    scene.mask->SetActive(true);
    scene.filter->SetTargetImage(nullptr);
    scene.ClickAt(scene.CentreOf(target.gameObject()));
    EXPECT_EQ(targetClicks, 1) << "without a target the mask catches every press";
}

// The press that ends one step often starts the next one at once (its button shows
// the mask on another control): the close the press asked for must not hide that.
TEST(GuidanceMask, ANewTargetWithinTheTenthOfASecondKeepsTheMask) {
    GuidanceScene scene;
    int clicks = 0, nextClicks = 0;
    Image& first = scene.AddButton("First", {0.5f, 0.5f}, {0, 0}, {160, 60}, clicks);
    Image& next = scene.AddButton("Next", {0, 0}, {20, 20}, {100, 100}, nextClicks);
    // This runs in addition to the counting listener that AddButton attached. It moves the hole
    // while the press on the first button is still being handled, so the new target arrives well
    // before the delayed close is due.
    first.GetComponent<Button>()->onClick.AddListener([&] { scene.hole->NextTarget(next); });
    scene.mask->SetActive(true);
    scene.hole->NextTarget(first);

    scene.ClickAt(scene.CentreOf(first.gameObject()));
    scene.Seconds(0.5f);
    EXPECT_TRUE(scene.mask->activeSelf());
    // The filter's own target is compared because it decides which presses pass. The test calls
    // NextTarget on the hole alone, so that call has to pass the target on to the filter as well.
    EXPECT_EQ(scene.filter->_targetImage.get(), &next);
}

TEST(GuidanceMask, TheHoleStartsOverTheScreenAndSettlesOnTheTarget) {
    // One target sits at the middle of the screen and three sit near different corners. Off
    // centre, the hole has to reach to the far side of the screen, so half the screen size would
    // be too small a start.
    const HoleCase cases[] = {
        {1280, 720, {0.5f, 0.5f}, {0, 0}, {200, 80}},
        {1920, 1080, {0, 0}, {30, 20}, {60, 60}},
        {1024, 768, {1, 1}, {-10, -10}, {300, 40}},
        {2400, 1080, {1, 0}, {-16, 16}, {96, 96}},
    };
    for (const HoleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " anchor " << c.anchor.x << "," << c.anchor.y);
        GuidanceScene scene(c.width, c.height);
        int clicks = 0;
        Image& target = scene.AddButton("Target", c.anchor, c.offset, c.size, clicks);
        scene.mask->SetActive(true);
        scene.hole->NextTarget(target);

        // No frame has run since NextTarget, so the centre and the starting size must already be
        // in the material when that call returns.
        glm::vec2 centre = scene.HoleCentre();
        glm::vec2 expected = LocalCentre(*scene.canvas, target);
        EXPECT_NEAR(centre.x, expected.x, 1e-3f);
        EXPECT_NEAR(centre.y, expected.y, 1e-3f);
        // The sliders are half extents measured from the centre. The 200 by 80 target, for
        // example, should end at 100 and 40.
        float startX = scene.Slider("_SliderX"), startY = scene.Slider("_SliderY");
        for (glm::vec2 corner : CanvasCorners(*scene.canvas)) {
            EXPECT_LE(std::abs(corner.x - centre.x), startX + 1e-3f) << "the hole spans the screen's width";
            EXPECT_LE(std::abs(corner.y - centre.y), startY + 1e-3f) << "and its height";
        }

        // Each frame is compared with the one before it, so growth in any single frame fails even
        // if the final size is right. The 60 frames are one second.
        float lastX = startX;
        for (int frame = 0; frame < 60; ++frame) {
            scene.Frame();
            float x = scene.Slider("_SliderX");
            EXPECT_LE(x, lastX) << "it only shrinks";
            EXPECT_GE(x, c.size.x * 0.5f - 1e-3f) << "without overshooting";
            lastX = x;
        }
        // The hole eases towards its size and may still be a fraction of a unit away after a
        // second, hence the half unit of tolerance.
        EXPECT_NEAR(scene.Slider("_SliderX"), c.size.x * 0.5f, 0.5f);
        EXPECT_NEAR(scene.Slider("_SliderY"), c.size.y * 0.5f, 0.5f);
    }
}

TEST(GuidanceMask, TheHoleShrinksInAboutItsSmoothingTime) {
    GuidanceScene scene;
    int clicks = 0;
    Image& target = scene.AddButton("Target", {0.5f, 0.5f}, {0, 0}, {100, 100}, clicks);
    scene.mask->SetActive(true);
    scene.hole->NextTarget(target);
    float start = scene.Slider("_SliderX");
    scene.Seconds(0.15f);
    // The share of the way still to go: 1 at the start and 0 at the target's half width of 50.
    // With a start of 640 and a slider now at 286, it is 236 / 590 = 0.4.
    float left = (scene.Slider("_SliderX") - 50.0f) / (start - 50.0f);
    EXPECT_GT(left, 0.2f) << "not at once";
    EXPECT_LT(left, 0.6f) << "most of the way within the smoothing time";
}

TEST(GuidanceMask, TheRoundHoleStartsOverTheScreenAndSettlesOnHalfTheDiagonal) {
    GuidanceScene scene(1920, 1080);
    int clicks = 0;
    Image& target = scene.AddButton("MenuBtn", {1, 1}, {-20, -20}, {180, 60}, clicks);
    // Material and Target are assigned after their components are added, inside this bracket. The
    // shader values are read straight after EndConstruction with no frame between, so the
    // controller must have done its setup by then.
    scene.engine.BeginConstruction();
    GameObject& spot = GameObject::Create("Spotlight", scene.hintCanvas);
    RectTransform::Of(spot).StretchToFillParent();
    Image& shade = spot.AddComponent<Image>();
    shade.material = UIMaterial::Make("UI/HoleCircle");
    CircleGuidanceController& circle = spot.AddComponent<CircleGuidanceController>();
    circle.Target = &target;
    scene.engine.EndConstruction();

    glm::vec2 centre(shade.material->GetVector("_Center"));
    glm::vec2 expected = LocalCentre(*scene.hintCanvas, target);
    EXPECT_NEAR(centre.x, expected.x, 1e-3f);
    EXPECT_NEAR(centre.y, expected.y, 1e-3f);
    // A circle has one radius for both directions, so the straight distance to each corner counts
    // here and not the distance along each axis.
    for (glm::vec2 corner : CanvasCorners(*scene.hintCanvas))
        EXPECT_LE(glm::distance(corner, centre), shade.material->GetFloat("_Slider") + 1e-3f);

    scene.Seconds(3.0f);
    // Half the diagonal is the radius that just encloses the target's corners: for 180 by 60 the
    // diagonal is about 189.7, so the hole settles near 94.9.
    EXPECT_NEAR(shade.material->GetFloat("_Slider"), 0.5f * std::hypot(180.0f, 60.0f), 0.5f);
}

}  // namespace
