// Lays a text out in a box: lines broken at spaces (and between Chinese characters,
// which need no spaces), hard breaks at '\n', horizontal and vertical alignment,
// and an optional best fit that shrinks the size until the text fits.
#pragma once
#include <string_view>
#include <vector>

#include "platform/gl/FontAtlas.h"

enum class TextAlignX { Left, Center, Right };
enum class TextAlignY { Top, Middle, Bottom };

struct TextBox {
    glm::vec2 size{100.0f, 30.0f};  // box in canvas units
    float fontSize = 24.0f;         // em height in canvas units
    TextAlignX alignX = TextAlignX::Left;
    TextAlignY alignY = TextAlignY::Top;
    bool wrap = true;
    float lineSpacing = 1.0f;
    bool bestFit = false;
    float minFontSize = 10.0f;
};

struct PlacedGlyph {
    glm::vec2 min{0.0f}, max{0.0f};  // quad in box units, origin bottom-left, y up
    glm::ivec2 atlasOrigin{0};
    glm::ivec2 atlasSize{0};
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;
    float fontSize = 0.0f;  // the size used (smaller than asked after a best fit)
    glm::vec2 extent{0.0f}; // width of the widest line, height of all lines
};

TextLayoutResult LayoutText(FontAtlas& font, std::u32string_view text, const TextBox& box);
