// The layout checker on a small canvas of its own, where each fault is placed on purpose:
// it must name each one, and nothing that is laid out as the game means it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "layout_check.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/gl/FontAtlas.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PictureSet.h"
#include "scenes/UiKit.h"

namespace {

using ui_kit::Spot;

constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
constexpr const char* kFramed = "framed";

class LayoutCheckTest : public ::testing::Test {
protected:
    Engine engine{EngineSettings{.seed = 1}};
    GameObject& canvas = GameObject::Create("Screen");

    LayoutCheckTest() {
        engine.log().SetEcho(false);
        engine.SetScreenSize(1280, 720);
        canvas.AddComponent<Canvas>();
        // A wood frame a sixteenth of the picture wide around its paper, as the game's panel.
        engine.System<PictureSet>().Add({kFramed, 128, 128,
                                         {PictureShape::RoundedRect({0, 0}, {128, 128}, 18, glm::vec4(0.4f, 0.2f, 0.1f, 1)),
                                          PictureShape::RoundedRect({8, 8}, {120, 120}, 12, glm::vec4(1.0f))}});
    }

    static FontAtlas& Font() {
        static FontAtlas font = GameFont();
        return font;
    }
    std::vector<std::string> Faults(const std::set<std::string>& opening) {
        engine.RunFrame(1.0f / 64.0f);
        return layout_check::Faults(layout_check::Screen(Font(), opening), {1280.0f, 720.0f});
    }
    std::set<std::string> Opening() {
        engine.RunFrame(1.0f / 64.0f);
        return layout_check::Paths(layout_check::Screen(Font(), {}));
    }
    GameObject& Panel(const char* name, Spot spot) { return ui_kit::Picture(name, canvas, spot, kFramed).gameObject(); }
    static void Label(const char* name, GameObject& parent, Spot spot, const char* text) {
        ui_kit::Label(name, parent, spot, text, 24, ui_kit::kInk, TextAnchor::UpperLeft);
    }
};

// Whether a fault begins with `start` (a size measured with the font follows some).
bool Has(const std::vector<std::string>& faults, const std::string& start) {
    return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.rfind(start, 0) == 0; });
}

std::string Lines(const std::vector<std::string>& faults) {
    std::string lines;
    for (const std::string& fault : faults) lines += "\n  " + fault;
    return lines;
}

TEST_F(LayoutCheckTest, EachPlacedFaultIsNamedAndNothingElse) {
    // Laid out well: a button with its caption, a line on a panel's paper.
    ui_kit::TextButton("Fine", canvas, {kTopLeft, {20, -20}, {200, 60}}, "Press", [] {});
    Label("Line", Panel("Card", {kTopLeft, {20, -100}, {400, 160}}), {kTopLeft, {40, -40}, {300, 40}}, "On the paper");
    // A note over a button that is not its own, and a button over a note.
    ui_kit::TextButton("Under", canvas, {kTopLeft, {500, -20}, {200, 60}}, "", [] {});
    Label("Over", canvas, {kTopLeft, {520, -30}, {160, 40}}, "Over it");
    Label("Hidden", canvas, {kTopLeft, {820, -30}, {160, 40}}, "Hidden");
    ui_kit::TextButton("Lid", canvas, {kTopLeft, {800, -20}, {200, 60}}, "", [] {});
    // Too long for its box; on the wood of its panel's frame.
    Label("Long", canvas, {kTopLeft, {20, -400}, {120, 30}}, "Far too many words for so small a box");
    Label("Edge", Panel("Wide", {kTopLeft, {500, -300}, {640, 160}}), {kTopLeft, {8, -60}, {300, 40}}, "On the wood");

    const std::vector<std::string> faults = Faults(Opening());
    const std::vector<std::string> expected = {
        "Screen/Over \"Over it\" covers Screen/Under",
        "Screen/Hidden \"Hidden\" is covered by Screen/Lid",
        "Screen/Long \"Far too many words for so small a box\" runs out of its box",
        "Screen/Wide/Edge \"On the wood\" touches the frame of Screen/Wide",
    };
    for (const std::string& fault : expected) EXPECT_TRUE(Has(faults, fault)) << fault << " is missing from:" << Lines(faults);
    EXPECT_EQ(faults.size(), expected.size()) << Lines(faults);
}

// A panel that dims the screen may lie over what the screen opened with, never over a
// panel opened since: that one should have closed.
TEST_F(LayoutCheckTest, ADimmingPanelMayCoverTheScreenButNotAnotherOpenedPanel) {
    Label("Counter", Panel("Bar", {kTopLeft, {20, -20}, {300, 100}}), {kTopLeft, {40, -30}, {200, 40}}, "Coins");
    const std::set<std::string> opening = Opening();
    GameObject& left = Panel("LeftOpen", {kTopLeft, {20, -300}, {300, 140}});
    Label("Text", left, {kTopLeft, {40, -40}, {200, 40}}, "Still open");
    GameObject& shade = ui_kit::Fill("Shade", canvas);
    shade.AddComponent<Image>().color = glm::vec4(0, 0, 0, 0.6f);
    Panel("Modal", {kTopLeft, {0, 0}, {700, 500}});

    const std::vector<std::string> faults = Faults(opening);
    EXPECT_FALSE(Has(faults, "Screen/Bar/Counter")) << Lines(faults);
    EXPECT_TRUE(Has(faults, "Screen/LeftOpen/Text \"Still open\" is covered by Screen/Modal")) << Lines(faults);
}

// The tooltip lies over whatever is under it, and its text still keeps to its box.
TEST_F(LayoutCheckTest, ATooltipMayLieOverControlsButItsTextKeepsToItsBox) {
    ui_kit::TextButton("Named", canvas, {kTopLeft, {20, -20}, {200, 60}}, "Press", [] {});
    GameObject& tips = GameObject::Create("Tooltip");
    tips.AddComponent<Canvas>().sortingOrder = 100;
    GameObject& box = ui_kit::Picture("Box", tips, {kTopLeft, {40, -30}, {300, 60}}, kFramed).gameObject();
    Label("Text", box, {kTopLeft, {20, -14}, {80, 30}}, "A name longer than its box");

    const std::vector<std::string> faults = Faults(Opening());
    EXPECT_TRUE(Has(faults, "Tooltip/Box/Text \"A name longer than its box\" runs out of its box")) << Lines(faults);
    for (const std::string& fault : faults) EXPECT_EQ(fault.rfind("Tooltip/Box/Text", 0), 0u) << fault;
}

}  // namespace
