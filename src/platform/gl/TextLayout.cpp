/*
 * Turns a string into positioned glyph quads. LayoutText places the text at the asked size and,
 * for a best fit, again at smaller sizes until it fits. Each placement first breaks the text into
 * lines, measured in the atlas's base pixels, then scales them and walks a pen along each
 * baseline. Line breaks depend on the scale, so each try starts again from the breaking.
 */
#include "platform/gl/TextLayout.h"

#include <algorithm>

namespace {

struct Line {
    size_t begin = 0, end = 0;  // code point range, trailing spaces excluded
    float width = 0.0f;         // in base pixels
};

// Chinese, Japanese and Korean characters and full-width punctuation allow a break
// on either side.
bool BreaksFreely(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

float Advance(FontAtlas& font, char32_t c) { return font.Glyph(c).advance; }

float Width(FontAtlas& font, std::u32string_view text, size_t begin, size_t end) {
    float w = 0.0f;
    for (size_t i = begin; i < end; ++i) w += Advance(font, text[i]);
    return w;
}

// Ends a line at `end`, leaving out the spaces it ends with.
Line MakeLine(FontAtlas& font, std::u32string_view text, size_t begin, size_t end) {
    // The width is measured after trimming, so trailing spaces do not shift centred or
    // right-aligned lines.
    size_t trimmed = end;
    while (trimmed > begin && text[trimmed - 1] == U' ') --trimmed;
    return Line{begin, trimmed, Width(font, text, begin, trimmed)};
}

std::vector<Line> BreakLines(FontAtlas& font, std::u32string_view text, float maxWidth, bool wrap) {
    std::vector<Line> lines;
    size_t begin = 0, lastBreak = 0;
    float width = 0.0f;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c == U'\n') {
            lines.push_back(MakeLine(font, text, begin, i));
            begin = lastBreak = i + 1;
            width = 0.0f;
            continue;
        }
        // A break after a space leaves the space on the ended line, where MakeLine trims it;
        // beside a freely breaking character the break falls before the current one.
        if (c == U' ') lastBreak = i + 1;
        else if (BreaksFreely(c) || (i > begin && BreaksFreely(text[i - 1]))) lastBreak = i;
        width += Advance(font, c);
        // A space does not force a wrap, and a wrapped line keeps at least one character even when
        // that alone is wider than the box.
        if (!wrap || width <= maxWidth || c == U' ' || i == begin) continue;
        // With each advance 1 and a limit of 4, "ab cde" overflows at d, is cut at index 3 and
        // goes on with "cd", width 2.
        size_t cut = lastBreak > begin ? lastBreak : i;  // a word longer than the line is cut
        lines.push_back(MakeLine(font, text, begin, cut));
        begin = lastBreak = cut;
        while (begin < text.size() && text[begin] == U' ') ++begin;
        width = Width(font, text, begin, i + 1);
    }
    // Runs for empty text too, so there is at least one line and its height.
    lines.push_back(MakeLine(font, text, begin, text.size()));
    return lines;
}

TextLayoutResult Place(FontAtlas& font, std::u32string_view text, const TextBox& box, float fontSize) {
    float scale = fontSize / static_cast<float>(FontAtlas::kBasePixels);
    std::vector<Line> lines = BreakLines(font, text, box.size.x / scale, box.wrap);
    float lineStep = font.lineHeight() * scale * box.lineSpacing;
    float textHeight = lineStep * static_cast<float>(lines.size());
    // With y up, centring 40 of text in a box of 100 puts the top at 70, leaving 30 on either
    // side.
    float top = box.alignY == TextAlignY::Top      ? box.size.y
                : box.alignY == TextAlignY::Middle ? (box.size.y + textHeight) * 0.5f
                                                   : textHeight;
    // Each line's band from descender to ascender is centred in its line box.
    float firstBaseline = top - (lineStep + (font.ascender() + font.descender()) * scale) * 0.5f;
    TextLayoutResult result{{}, fontSize, {0.0f, textHeight}};
    for (size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        float width = line.width * scale;
        result.extent.x = std::max(result.extent.x, width);
        float x = box.alignX == TextAlignX::Left ? 0.0f
                  : box.alignX == TextAlignX::Center ? (box.size.x - width) * 0.5f
                                                      : box.size.x - width;
        float baseline = firstBaseline - lineStep * static_cast<float>(n);
        for (size_t i = line.begin; i < line.end; ++i) {
            const FontGlyph& g = font.Glyph(text[i]);
            // A glyph of zero width gives no quad but still moves the pen.
            if (g.size.x > 0) {
                glm::vec2 topLeft(x + g.bearing.x * scale, baseline + g.bearing.y * scale);
                glm::vec2 size = glm::vec2(g.size) * scale;
                result.glyphs.push_back(PlacedGlyph{{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y},
                                                    g.atlasOrigin, g.size});
            }
            x += g.advance * scale;
        }
    }
    return result;
}

bool Fits(const TextLayoutResult& r, const TextBox& box) {
    return r.extent.x <= box.size.x + 0.5f && r.extent.y <= box.size.y + 0.5f;
}

}  // namespace

TextLayoutResult LayoutText(FontAtlas& font, std::u32string_view text, const TextBox& box) {
    TextLayoutResult result = Place(font, text, box, box.fontSize);
    // From 24 with a minimum of 10 this tries 23 down to 10. If none fits, the last size tried is
    // returned, overflowing the box.
    for (float size = box.fontSize - 1.0f; box.bestFit && !Fits(result, box) && size >= box.minFontSize; size -= 1.0f)
        result = Place(font, text, box, size);
    return result;
}
