// Interface widgets into triangles, without a window.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/gl/InterfaceGeometry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// Built on first use and kept for the rest of the run, so the tests share one atlas instead of
// reading the font files again for each fixture.
FontAtlas& Font() {
    static FontAtlas font(DefaultFontFiles());
    return font;
}

// Each test gets a fresh engine with one canvas, changes widgets on it, then reads the triangles
// from Build. At the starting screen size one reference unit is one pixel, which is why the
// expected positions repeat the numbers given to AddImage.
class InterfaceGeometryTest : public ::testing::Test {
protected:
    InterfaceGeometryTest() {
        canvasObject = &GameObject::Create("Canvasui");
        canvas = &canvasObject->AddComponent<Canvas>();
        // One frame lets the canvas settle on the screen size before anything is measured; a test
        // that changes the size has to run another frame for the same reason.
        engine.RunFrame(1.0f / 60.0f);
    }
    // An image of 200x100 reference units with its lower-left corner at (100, 50).
    Image& AddImage(GameObject* parent = nullptr) {
        GameObject& object = GameObject::Create("Image", parent ? parent : canvasObject);
        RectTransform& rect = RectTransform::Of(object);
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({100, 50});
        rect.SetSizeDelta({200, 100});
        return object.AddComponent<Image>();
    }
    // Rebuilds from the widgets' present state. The result refers to the geometry's own list,
    // which the next call empties and refills, so a value to be compared across builds must be
    // copied out first, as the button test does with its colours.
    const std::vector<InterfaceVertex>& Build() {
        geometry.Clear();
        geometry.AddCanvas(*canvas);
        return geometry.vertices();
    }
    // The bounding box of `count` vertices starting at `from`; the default of six is one quad
    // drawn as two triangles. The range is not checked, so the caller must know that the list is
    // long enough.
    static std::pair<glm::vec2, glm::vec2> Span(const std::vector<InterfaceVertex>& v, size_t from = 0, size_t count = 6) {
        // The corners start inside out, so the first vertex replaces both.
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (size_t i = from; i < from + count; ++i) lo = glm::min(lo, glm::vec2(v[i].position)), hi = glm::max(hi, glm::vec2(v[i].position));
        return {lo, hi};
    }

    Engine engine;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    PictureAtlas pictures;
    // Must stay declared after `pictures`: members are initialised in declaration order and this
    // one is constructed from it.
    InterfaceGeometry geometry{Font(), pictures};
};

TEST_F(InterfaceGeometryTest, PlainImageCoversItsRectangleInScreenPixels) {
    Image& image = AddImage();
    image.color = {0.2f, 0.4f, 0.6f, 1.0f};
    const auto& v = Build();
    ASSERT_EQ(v.size(), 6u);
    auto [lo, hi] = Span(v);
    EXPECT_EQ(lo, glm::vec2(100, 50));
    EXPECT_EQ(hi, glm::vec2(300, 150));
    EXPECT_EQ(v[0].color, image.color);
    EXPECT_EQ(v[0].data.x, static_cast<float>(InterfaceLook::Picture));
}

TEST_F(InterfaceGeometryTest, ScreenSizeChangesScaleTheCanvas) {
    AddImage();
    // Half of 1280x720 in both directions, so the corner at (300, 150) lands on (150, 75).
    engine.SetScreenSize(640, 360);
    engine.RunFrame(1.0f / 60.0f);
    auto [lo, hi] = Span(Build());
    EXPECT_EQ(lo, glm::vec2(50, 25));
    EXPECT_EQ(hi, glm::vec2(150, 75));
    engine.SetScreenSize(2560, 1080);  // wider than 16:9: the height decides
    engine.RunFrame(1.0f / 60.0f);
    auto [lo2, hi2] = Span(Build());
    // By height the scale is 1080 / 720 = 1.5, making the 100 units 150 pixels; by width it would
    // be 2 and give 200.
    EXPECT_NEAR(hi2.y - lo2.y, 150.0f, 0.01f);
}

TEST_F(InterfaceGeometryTest, StraightFillsCutTheQuadAndItsPicture) {
    struct Case {
        FillMethod method;
        // 0 fills from the left or the bottom, 1 from the right or the top.
        int origin;
        glm::vec2 lo, hi;
    };
    // A quarter of the 200x100 image is 50 wide or 25 high: filled from the right it keeps x 250
    // to 300, from the top y 125 to 150.
    for (Case c : {Case{FillMethod::Horizontal, 0, {100, 50}, {150, 150}}, Case{FillMethod::Horizontal, 1, {250, 50}, {300, 150}},
                   Case{FillMethod::Vertical, 0, {100, 50}, {300, 75}}, Case{FillMethod::Vertical, 1, {100, 125}, {300, 150}}}) {
        Image& image = AddImage();
        image.type = ImageType::Filled;
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.SetFillAmount(0.25f);
        const auto& v = Build();
        // The newest image is the last one drawn, so its quad is the final six vertices.
        auto [lo, hi] = Span(v, v.size() - 6);
        EXPECT_EQ(lo, c.lo) << static_cast<int>(c.method) << " " << c.origin;
        EXPECT_EQ(hi, c.hi) << static_cast<int>(c.method) << " " << c.origin;
        // Switched off so that the next case's image is drawn without this one.
        image.gameObject().SetActive(false);
    }
}

TEST_F(InterfaceGeometryTest, RadialFillsTellTheShaderWhereToSweep) {
    Image& image = AddImage();
    image.type = ImageType::Filled;
    image.fillMethod = FillMethod::Radial360;
    image.fillOrigin = static_cast<int>(FillOrigin::Top);
    image.SetFillAmount(0.5f);
    const auto& v = Build();
    ASSERT_EQ(v.size(), 6u);
    // The second number is the sweep as a share of a whole turn: half of 360 degrees is 0.5, while
    // half of the 90 degree fill below is 0.125.
    EXPECT_EQ(v[0].data, glm::vec4(static_cast<float>(InterfaceLook::Radial), 0.5f, 0.25f, 1.0f));
    // The point swept around, as a fraction of the image: its middle here, the bottom-left corner
    // for the quarter fill.
    EXPECT_EQ(glm::vec2(v[0].extra), glm::vec2(0.5f));
    image.fillMethod = FillMethod::Radial90;
    image.fillOrigin = 0;  // bottom-left corner, clockwise from the top edge
    image.fillClockwise = true;
    EXPECT_EQ(Build()[0].data, glm::vec4(static_cast<float>(InterfaceLook::Radial), 0.125f, 0.25f, 1.0f));
    EXPECT_EQ(glm::vec2(Build()[0].extra), glm::vec2(0.0f));
    // Both ends of the range avoid the sweep: an empty fill emits no vertices at all, and a full
    // one is drawn as a plain picture.
    image.SetFillAmount(0.0f);
    EXPECT_TRUE(Build().empty());
    image.SetFillAmount(1.0f);
    EXPECT_EQ(Build()[0].data.x, static_cast<float>(InterfaceLook::Picture));
}

TEST_F(InterfaceGeometryTest, ButtonsLookPressedAndDisabledOnTheirGraphicOnly) {
    Image& image = AddImage();
    Button& button = image.gameObject().AddComponent<Button>();
    GameObject& labelObject = GameObject::Create("Label", &image.gameObject());
    RectTransform::Of(labelObject).StretchToFillParent();
    Text& label = labelObject.AddComponent<Text>();
    label.text = "Buy";
    label.color = glm::vec4(1.0f);
    // Copied by value, since the builds that follow overwrite the vertex list.
    glm::vec4 normal = Build()[0].color;
    PointerEventData press;
    button.OnPointerDown(press);
    glm::vec4 pressed = Build()[0].color;
    EXPECT_LT(pressed.x, normal.x);
    EXPECT_EQ(pressed.w, normal.w);
    // Released before being disabled, so that the darker colour measured next comes from the
    // disabled state and not from the press.
    button.OnPointerUp(press);
    button.interactable = false;
    const auto& v = Build();
    // Disabled may be as dark as pressed, hence the small allowance; what sets it apart is the
    // lower alpha, which a press leaves alone.
    EXPECT_LT(v[0].color.x, pressed.x + 0.01f);
    EXPECT_LT(v[0].color.w, normal.w);
    EXPECT_EQ(v.back().color, glm::vec4(1.0f));  // the label is not the button's graphic
    button.targetGraphic = &label;                // a button may show its state on a child
    EXPECT_LT(Build().back().color.w, 1.0f);
    // With the label as target, the image goes back to its own colour although the button is still
    // disabled.
    EXPECT_EQ(Build()[0].color, image.color);
}

TEST_F(InterfaceGeometryTest, MaskVerticesCarryCanvasCoordinatesAndTheHole) {
    Image& mask = AddImage();
    // Replaces the 200x100 rectangle from AddImage with the whole canvas, 1280x720 units.
    RectTransform::Of(mask.gameObject()).StretchToFillParent();
    mask.color = {0, 0, 0, 0.7f};
    mask.material = Material::Make("UI/HoleRect");
    mask.material->SetVector("_Center", {100, -50, 0, 0});
    mask.material->SetFloat("_SliderX", 80);
    mask.material->SetFloat("_SliderY", 40);
    const auto& v = Build();
    ASSERT_EQ(v.size(), 6u);
    // The hole's centre and first half fill the three places left after the look, so the second
    // slider value travels in `extra`.
    EXPECT_EQ(v[0].data, glm::vec4(static_cast<float>(InterfaceLook::HoleRect), 100, -50, 80));
    EXPECT_EQ(v[0].extra.x, 40);
    // Ordering by x + y picks out opposite corners: the lower left has the smallest sum, -1000,
    // and the upper right the largest, 1000.
    auto [lo, hi] = std::minmax_element(v.begin(), v.end(), [](auto& a, auto& b) { return a.local.x + a.local.y < b.local.x + b.local.y; });
    EXPECT_EQ(lo->local, glm::vec2(-640, -360));  // the canvas's centre is its origin
    EXPECT_EQ(hi->local, glm::vec2(640, 360));
    mask.material = Material::Make("UI/HoleCircle");
    mask.material->SetFloat("_Slider", 55);
    // This material sets no centre, and the hole then sits at the canvas's origin.
    EXPECT_EQ(Build()[0].data, glm::vec4(static_cast<float>(InterfaceLook::HoleCircle), 0, 0, 55));
}

TEST_F(InterfaceGeometryTest, TextGlyphsStayInTheirBoxAndLightTextGetsAnOutline) {
    Image& panel = AddImage();
    panel.color.w = 0.0f;  // invisible: only the label draws
    GameObject& object = GameObject::Create("Label", &panel.gameObject());
    RectTransform::Of(object).StretchToFillParent();
    Text& text = object.AddComponent<Text>();
    text.text = "金币 42";
    text.fontSize = 30;
    text.alignment = TextAnchor::MiddleCenter;
    text.color = glm::vec4(1.0f);
    const auto& v = Build();
    // An invisible panel adds no quad of its own, so the count is the label's alone: 4 glyphs of 6
    // vertices, 24.
    ASSERT_EQ(v.size(), 6u * 4u);  // four glyphs, the space draws nothing
    for (const auto& vertex : v) {
        EXPECT_EQ(vertex.data.x, static_cast<float>(InterfaceLook::Text));
        // The third number is the outline's strength: above zero for white text, exactly zero for
        // the dark grey set at the end.
        EXPECT_GT(vertex.data.z, 0.0f);
        // These limits are the panel's rectangle, which the label fills by stretching to its
        // parent.
        EXPECT_GE(vertex.position.x, 100.0f);
        EXPECT_LE(vertex.position.x, 300.0f);
        EXPECT_GE(vertex.position.y, 50.0f);
        EXPECT_LE(vertex.position.y, 150.0f);
    }
    text.color = {0.2f, 0.2f, 0.2f, 1.0f};
    EXPECT_EQ(Build()[0].data.z, 0.0f);
}

}  // namespace
