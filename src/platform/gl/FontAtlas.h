// The game's font: glyphs rendered by FreeType and turned into signed distance
// fields in one growing texture image, so text stays sharp at every size and gets its outline in
// the shader. Chinese glyphs are added on first use. Knows nothing of OpenGL.
#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/desktop/ShelfPacker.h"

class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FontGlyph {
    glm::ivec2 atlasOrigin{0};  // top-left pixel of the distance field in the atlas
    glm::ivec2 size{0};         // of the distance field, spread included
    glm::vec2 bearing{0.0f};    // from the pen to the field's top-left corner, y up
    float advance = 0.0f;
};

class FontAtlas {
public:
    static constexpr int kBasePixels = 42;  // glyph height the fields are made for
    static constexpr int kSpread = 8;       // pixels of distance on each side of the outline

    // Opens the first of the font files that exists and can be read (a .ttc's first
    // face); the others stay as fallbacks for missing glyphs. Throws FontError if none opens.
    explicit FontAtlas(const std::vector<std::string>& fontFiles);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // The glyph of a code point, rendered on first use (a box when no face has it).
    const FontGlyph& Glyph(char32_t codepoint);
    // Metrics at kBasePixels, y up.
    float ascender() const { return ascender_; }
    float descender() const { return descender_; }
    float lineHeight() const { return lineHeight_; }
    const std::string& fontFile() const { return fontFile_; }

    // The atlas image: one byte a pixel, 128 on the outline, more inside.
    glm::ivec2 size() const { return packer_.size(); }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Grows whenever glyphs are added, so a texture knows when to upload again.
    uint64_t version() const { return version_; }
    size_t glyphCount() const { return glyphs_.size(); }

private:
    struct Faces;
    FontGlyph Render(char32_t codepoint);
    glm::ivec2 Allocate(glm::ivec2 size);

    std::unique_ptr<Faces> faces_;
    std::string fontFile_;
    float ascender_ = 0, descender_ = 0, lineHeight_ = 0;
    std::unordered_map<char32_t, FontGlyph> glyphs_;
    ShelfPacker packer_{1024, 1024, 1};
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 0;
};

// The font files the desktop front end uses: a CJK font from Debian, DejaVu as fallback.
std::vector<std::string> DefaultFontFiles();
// Decodes UTF-8 (invalid bytes become U+FFFD).
std::u32string DecodeUtf8(std::string_view text);
