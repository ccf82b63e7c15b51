// The game's font: glyphs turned into signed distance fields in one growing texture
// image, so text stays sharp at every size and gets its outline in the shader. On the
// desktop FreeType renders each glyph on first use (Chinese included); in the browser,
// which has no FreeType and downloads no font, the atlas is baked at build time with
// every glyph the game shows. Knows nothing of OpenGL.
#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Utf8.h"
#include "platform/gl/ShelfPacker.h"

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

// A glyph as a font renders it: antialiased coverage, one byte a pixel, rows from the top.
struct GlyphCoverage {
    float advance = 0.0f;
    bool drawn = false;     // false for a glyph with no outline (a space)
    glm::ivec2 size{0};
    glm::ivec2 corner{0};   // the bitmap's top-left corner from the pen, y up
    std::vector<uint8_t> pixels;
};

struct FontMetrics {
    float ascender = 0.0f, descender = 0.0f, lineHeight = 0.0f;  // y up
};

// The font files that glyphs not in the atlas yet are rendered from (FontFaces.cpp,
// FreeType, desktop builds only).
class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    virtual const std::string& fontFile() const = 0;
    virtual FontMetrics metrics() const = 0;
    virtual GlyphCoverage Render(char32_t codepoint) = 0;
};

class FontAtlas {
public:
    static constexpr int kBasePixels = 42;  // glyph height the fields are made for
    static constexpr int kSpread = 8;       // pixels of distance on each side of the outline
    // The code point a baked atlas keeps the font's missing-glyph box under.
    static constexpr char32_t kMissingGlyph = 0;

    // Opens the first of the font files that exists and can be read (a .ttc's first
    // face); the others stay as fallbacks for missing glyphs. Throws FontError if none
    // opens. Desktop builds only.
    explicit FontAtlas(const std::vector<std::string>& fontFiles);
    explicit FontAtlas(std::unique_ptr<GlyphSource> source);
    // An atlas written by WriteBaked: it has only the glyphs baked into it, and shows
    // the missing-glyph box for any other. Throws FontError when the file is not one.
    static FontAtlas ReadBaked(const std::string& path);
    // Writes the glyphs made so far, the metrics and the image; throws FontError.
    void WriteBaked(const std::string& path) const;

    ~FontAtlas();
    FontAtlas(FontAtlas&&) noexcept;
    FontAtlas& operator=(FontAtlas&&) = delete;
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // The glyph of a code point, rendered on first use (a box when no face has it).
    const FontGlyph& Glyph(char32_t codepoint);
    // Whether the atlas holds the code point's own glyph yet.
    bool Has(char32_t codepoint) const { return glyphs_.count(codepoint) > 0; }
    // Metrics at kBasePixels, y up.
    float ascender() const { return metrics_.ascender; }
    float descender() const { return metrics_.descender; }
    float lineHeight() const { return metrics_.lineHeight; }
    const std::string& fontFile() const { return fontFile_; }

    // The atlas image: one byte a pixel, 128 on the outline, more inside.
    glm::ivec2 size() const { return size_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Grows whenever glyphs are added, so a texture knows when to upload again.
    uint64_t version() const { return version_; }
    size_t glyphCount() const { return glyphs_.size(); }

private:
    FontAtlas() = default;
    FontGlyph Render(char32_t codepoint);
    const FontGlyph& Missing() const;
    glm::ivec2 Allocate(glm::ivec2 size);

    std::unique_ptr<GlyphSource> source_;  // none for a baked atlas
    std::string fontFile_;
    FontMetrics metrics_;
    std::unordered_map<char32_t, FontGlyph> glyphs_;
    ShelfPacker packer_{1024, 1024, 1};
    glm::ivec2 size_ = packer_.size();
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 0;
};

// The font files the desktop front end uses: a CJK font from Debian, DejaVu as fallback.
std::vector<std::string> DefaultFontFiles();
// The font this build draws with: the font files of DefaultFontFiles on the desktop, the
// baked atlas at kBakedFontPath in the browser.
FontAtlas GameFont();
// Where the page's data package puts the baked atlas.
inline constexpr const char* kBakedFontPath = "/font/glyphs.atlas";
