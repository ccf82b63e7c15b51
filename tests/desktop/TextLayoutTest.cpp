// The font atlas and text layout with the game's real font.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/gl/FontAtlas.h"
#include "platform/gl/TextLayout.h"

namespace {

// One atlas serves the layout tests and the first glyph test, built on the first call. It keeps
// the glyphs earlier tests asked for, so a test that measures growth needs an atlas of its own.
FontAtlas& Font() {
    static FontAtlas font(DefaultFontFiles());
    return font;
}

// Scales the line height from kBasePixels to the size the layout really used, which best fit may
// have lowered, then divides the text height by it. If a line is 25 units at that size, a height
// of 50 gives 2; rounding absorbs float error.
size_t LineCount(const TextLayoutResult& r) {
    float lineStep = Font().lineHeight() * r.fontSize / static_cast<float>(FontAtlas::kBasePixels);
    return static_cast<size_t>(std::lround(r.extent.y / lineStep));
}

TEST(FontAtlasTest, RendersLatinAndChineseGlyphsAsDistanceFields) {
    FontAtlas& font = Font();
    for (char32_t c : {U'A', U'g', U'金', U'币'}) {
        const FontGlyph& g = font.Glyph(c);
        // A glyph's size includes a margin of kSpread on both sides, so anything above twice that
        // has an outline inside it.
        ASSERT_GT(g.size.x, 2 * FontAtlas::kSpread) << static_cast<int>(c);
        ASSERT_GT(g.advance, 0.0f);
        // The middle row of the field crosses the outline: values on both sides of 128.
        int row = g.atlasOrigin.y + g.size.y / 2;
        // Pixels are stored row by row, one value each, with the atlas width as the stride.
        auto begin = font.pixels().begin() + static_cast<ptrdiff_t>(row) * font.size().x + g.atlasOrigin.x;
        auto [lo, hi] = std::minmax_element(begin, begin + g.size.x);
        EXPECT_LT(*lo, 100) << static_cast<int>(c);
        EXPECT_GT(*hi, 140) << static_cast<int>(c);
    }
    EXPECT_GT(font.Glyph(U'金').advance, font.Glyph(U'i').advance);
    EXPECT_NE(font.fontFile().find("wqy"), std::string::npos) << "the Chinese font is missing: " << font.fontFile();
}

TEST(FontAtlasTest, GrowsForManyGlyphsAndKeepsEarlierOnes) {
    FontAtlas font(DefaultFontFiles());
    // A copy, not a reference: the later read uses the origin from before the growth, so it also
    // proves that the glyph was not moved.
    FontGlyph first = font.Glyph(U'汉');
    int firstPixel = font.pixels()[static_cast<size_t>(first.atlasOrigin.y + first.size.y / 2) * font.size().x +
                                   first.atlasOrigin.x + first.size.x / 2];
    glm::ivec2 before = font.size();
    // 700 ideographs, U+4E00 to U+50BB, are more than the starting atlas can hold.
    for (char32_t c = 0x4E00; c < 0x4E00 + 700; ++c) font.Glyph(c);
    EXPECT_GT(font.size().y, before.y);
    // The atlas may only grow in height. A changed width would change the stride and with it the
    // offset of every pixel already placed.
    EXPECT_EQ(font.size().x, before.x);
    int after = font.pixels()[static_cast<size_t>(first.atlasOrigin.y + first.size.y / 2) * font.size().x +
                              first.atlasOrigin.x + first.size.x / 2];
    EXPECT_EQ(after, firstPixel);
}

TEST(FontAtlasTest, RefusesWhenNoFontFileOpens) {
    EXPECT_THROW(FontAtlas({"/nonexistent/font.ttf"}), FontError);
}

TEST(Utf8Test, DecodesAndReplacesBrokenBytes) {
    EXPECT_EQ(DecodeUtf8("A金€"), std::u32string(U"A金€"));
    // The literal is split because "\xffb" would be read as one hex escape. The byte 0xFF never
    // occurs in UTF-8, and the text after it must survive.
    EXPECT_EQ(DecodeUtf8("a\xff" "b"), std::u32string(U"a\uFFFDb"));
    // These are the first two of the three bytes of 金; each stray byte gets its own replacement
    // character.
    EXPECT_EQ(DecodeUtf8("\xe9\x87"), std::u32string(U"\uFFFD\uFFFD"));  // cut short
}

TEST(TextLayoutTest, WrapsAtSpacesAndBetweenChineseCharacters) {
    TextBox box;
    box.size = {120.0f, 200.0f};
    box.fontSize = 20.0f;
    TextLayoutResult latin = LayoutText(Font(), U"Short Coins and more coins", box);
    EXPECT_GE(LineCount(latin), 2u);
    EXPECT_LE(latin.extent.x, box.size.x);
    TextLayoutResult chinese = LayoutText(Font(), U"金币不足金币不足金币不足", box);
    EXPECT_GE(LineCount(chinese), 2u);
    EXPECT_LE(chinese.extent.x, box.size.x);
    // Without wrapping only a newline starts a line, however narrow the box.
    box.wrap = false;
    EXPECT_EQ(LineCount(LayoutText(Font(), U"Short Coins and more coins", box)), 1u);
    EXPECT_EQ(LineCount(LayoutText(Font(), U"Skill\ncooling", box)), 2u);
}

TEST(TextLayoutTest, AlignsInTheBox) {
    TextBox box;
    box.size = {400.0f, 100.0f};
    box.fontSize = 30.0f;
    auto span = [](const TextLayoutResult& r) {
        // Starting from inverted bounds lets the first glyph set both corners.
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const auto& g : r.glyphs) lo = glm::min(lo, g.min), hi = glm::max(hi, g.max);
        return std::pair{lo, hi};
    };
    struct Case {
        TextAlignX x;
        TextAlignY y;
    };
    for (Case c : {Case{TextAlignX::Left, TextAlignY::Top}, Case{TextAlignX::Center, TextAlignY::Middle},
                   Case{TextAlignX::Right, TextAlignY::Bottom}}) {
        box.alignX = c.x;
        box.alignY = c.y;
        auto [lo, hi] = span(LayoutText(Font(), U"MP Low", box));
        // The box has y pointing up from its lower edge, so the bottom gap is lo.y and the top gap
        // is measured down from the box height.
        float left = lo.x, right = box.size.x - hi.x, bottom = lo.y, top = box.size.y - hi.y;
        // The glyph quads carry the distance field's margin on every side.
        float margin = FontAtlas::kSpread * box.fontSize / FontAtlas::kBasePixels;
        // For an edge alignment the slack is the gap at that edge; for a centred one it is the
        // difference between the two opposite gaps, so gaps of 150 and 146 give 4.
        float slack[3] = {(c.x == TextAlignX::Left ? left : c.x == TextAlignX::Right ? right : std::abs(left - right)),
                          (c.y == TextAlignY::Top ? top : c.y == TextAlignY::Bottom ? bottom : std::abs(top - bottom)), 0};
        EXPECT_LT(slack[0], margin + 4.0f) << static_cast<int>(c.x);
        // The vertical allowance is wider because a line reserves room for descenders, and "MP
        // Low" has none.
        EXPECT_LT(slack[1], margin + 12.0f) << static_cast<int>(c.y);
    }
}

TEST(TextLayoutTest, BestFitShrinksUntilTheTextFits) {
    TextBox box;
    box.size = {100.0f, 30.0f};
    box.fontSize = 40.0f;
    box.bestFit = true;
    // The size is reported back in the result, and the extent has to fit both ways at that smaller
    // size, with half a unit for rounding.
    TextLayoutResult r = LayoutText(Font(), U"Unfulfilled terms", box);
    EXPECT_LT(r.fontSize, 40.0f);
    EXPECT_LE(r.extent.x, box.size.x + 0.5f);
    EXPECT_LE(r.extent.y, box.size.y + 0.5f);
}

}  // namespace
