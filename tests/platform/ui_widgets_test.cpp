// Widget values: slider range and fill, toggle notification, image fill, picture rasterising.
#include "platform/ui/PictureSet.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "ui_fixture.h"

namespace {

// Drives Slider, Toggle, Image and Picture through their setters or a click, then checks both the
// stored value and its visible effect. Listeners collect the change reports, so a repeated value
// that reports twice would show up as an extra entry. The picture test needs only an Engine and
// reads raw RGBA bytes.
TEST(UiWidgets, SliderKeepsItsValueInRangeAndStretchesItsFill) {
    UiScene scene;
    GameObject& bar = scene.AddImage("HpBar", nullptr, {0, 0}, {0, 0}, {200, 20});
    GameObject& fill = scene.AddImage("Fill", &bar, {0, 0}, {0, 0}, {0, 0});
    Slider& slider = bar.AddComponent<Slider>();
    slider.fillRect = &RectTransform::Of(fill);
    std::vector<float> changes;
    slider.onValueChanged.AddListener([&](float v) { changes.push_back(v); });

    // The maximum goes first because SetValue clamps to the range in force at the time of the
    // call.
    slider.SetMaxValue(500.0f);
    slider.SetValue(125.0f);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.25f);
    // A quarter of the bar's 200 units is 50, and the canvas scale is 1 at this screen size.
    EXPECT_NEAR(RectTransform::Of(fill).GetWorldCorners()[2].x, 50.0f, 1e-3f);
    slider.SetValue(900.0f);
    slider.SetValue(-3.0f);
    slider.SetValue(-3.0f);
    EXPECT_EQ(changes, (std::vector<float>{125.0f, 500.0f, 0.0f})) << "clamped, reported once per change";
    slider.SetMaxValue(0.0f);
    // With both ends at 0, a plain division would be 0/0.
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.0f) << "an empty range reads as empty";

    Image& overlay = *bar.GetComponent<Image>();
    overlay.SetFillAmount(1.7f);
    EXPECT_FLOAT_EQ(overlay.fillAmount(), 1.0f);
    // Produces NaN, which passes through ordinary less-than and greater-than clamps because both
    // comparisons are false.
    overlay.SetFillAmount(0.0f / 0.0f);
    EXPECT_FLOAT_EQ(overlay.fillAmount(), 0.0f);
}

TEST(UiWidgets, ToggleFlipsOnClickAndShowsItsMark) {
    UiScene scene;
    GameObject& box = scene.AddImage("Toggle", nullptr, {0, 0}, {0, 0}, {40, 40});
    GameObject& mark = scene.AddImage("Checkmark", &box, {0, 0}, {0, 0}, {40, 40});
    // The mark covers the whole box, so it is taken out of pointer hits to let the click land on
    // the box.
    mark.GetComponent<Image>()->raycastTarget = false;
    Toggle& toggle = box.AddComponent<Toggle>();
    toggle.graphic = mark.GetComponent<Image>();
    std::vector<bool> changes;
    toggle.onValueChanged.AddListener([&](bool on) { changes.push_back(on); });

    scene.ClickAt({20, 20});
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(mark.GetComponent<Image>()->enabled());
    toggle.SetIsOn(true);
    toggle.SetIsOn(true);
    EXPECT_TRUE(mark.GetComponent<Image>()->enabled());
    // The second SetIsOn(true) changes nothing and must not be reported.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST(UiWidgets, PicturesRasteriseWithSoftEdgesBottomRowFirst) {
    Engine engine;
    Picture picture{"Coin", 16, 8, {}};
    picture.shapes.push_back(PictureShape::Circle({4, 4}, 3, {1, 0.5f, 0, 1}));
    picture.shapes.push_back(PictureShape::Polygon({{8, 0}, {16, 0}, {16, 2}, {8, 2}}, {0, 0, 1, 0.5f}));
    engine.System<PictureSet>().Add(picture);
    const Picture* found = engine.System<PictureSet>().Find("Coin");
    ASSERT_NE(found, nullptr);
    std::vector<uint8_t> rgba = found->Rasterize();
    ASSERT_EQ(rgba.size(), 16u * 8u * 4u);
    // Four bytes per pixel, row 0 at the bottom: pixel (3, 3) starts at byte (3 * 16 + 3) * 4 =
    // 204.
    auto pixel = [&](int x, int y) { return &rgba[static_cast<size_t>((y * 16 + x) * 4)]; };
    EXPECT_EQ(pixel(3, 3)[0], 255);
    // 0.5 * 255 is 127.5, stored as 128.
    EXPECT_EQ(pixel(3, 3)[1], 128);
    EXPECT_EQ(pixel(3, 3)[3], 255) << "inside the circle";
    EXPECT_EQ(pixel(0, 7)[3], 0) << "outside everything";
    uint8_t edge = pixel(6, 5)[3];  // its centre lies 0.085 inside the rim
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 255);
    // Blue stays at 255 although alpha is half, so colour is not multiplied by alpha.
    EXPECT_EQ(pixel(12, 0)[2], 255);
    EXPECT_EQ(pixel(12, 0)[3], 128) << "the bar lies on the bottom rows";
    EXPECT_EQ(pixel(12, 5)[3], 0);
}

}  // namespace
