// The font files' glyphs rendered by FreeType: the desktop's glyph source, and the
// font atlas baker's. The browser build has no FreeType and leaves this file out.
#include <algorithm>
#include <cstddef>
#include <filesystem>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/gl/FontAtlas.h"

namespace {

// Owns the FreeType library and one open face per usable file, in the order given. Metrics come
// from the first face alone, while each glyph comes from the first face that has it.
class FontFaces : public GlyphSource {
public:
    explicit FontFaces(const std::vector<std::string>& fontFiles) {
        if (FT_Init_FreeType(&library_)) throw FontError("cannot start FreeType");
        for (const auto& file : fontFiles) {
            FT_Face face = nullptr;
            if (!std::filesystem::exists(file) || FT_New_Face(library_, file.c_str(), 0, &face)) continue;
            // A width of 0 means the same as the height. All faces get the same size, so fallback
            // glyphs match the main font.
            FT_Set_Pixel_Sizes(face, 0, FontAtlas::kBasePixels);
            if (faces_.empty()) fontFile_ = file;
            faces_.push_back(face);
        }
        // The destructor does not run when a constructor throws, so the library is released here.
        if (faces_.empty()) {
            FT_Done_FreeType(library_);
            throw FontError("no usable font file (install fonts-wqy-microhei or fonts-dejavu-core)");
        }
    }
    ~FontFaces() override {
        // Faces go before the library they were opened from.
        for (FT_Face f : faces_) FT_Done_Face(f);
        FT_Done_FreeType(library_);
    }
    FontFaces(const FontFaces&) = delete;
    FontFaces& operator=(const FontFaces&) = delete;

    const std::string& fontFile() const override { return fontFile_; }

    FontMetrics metrics() const override {
        // FreeType gives these in 64ths of a pixel: 2560 is 40 pixels. The descender is negative
        // below the baseline.
        const FT_Size_Metrics& m = faces_.front()->size->metrics;
        return {static_cast<float>(m.ascender) / 64.0f, static_cast<float>(m.descender) / 64.0f,
                static_cast<float>(m.height) / 64.0f};
    }

    GlyphCoverage Render(char32_t codepoint) override {
        auto [face, index] = Find(codepoint);
        GlyphCoverage coverage;
        if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT)) return coverage;
        // Read before the outline test, so that a space still moves the pen.
        coverage.advance = static_cast<float>(face->glyph->advance.x) / 64.0f;
        // Spaces have no outline to render.
        if (face->glyph->outline.n_points == 0 || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL)) return coverage;
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        coverage.drawn = true;
        coverage.size = {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
        coverage.corner = {face->glyph->bitmap_left, face->glyph->bitmap_top};
        coverage.pixels.resize(static_cast<size_t>(coverage.size.x) * coverage.size.y);
        // FreeType's rows may be padded to `pitch` bytes. The copy packs them to the glyph's
        // width, which FontAtlas::Render passes on as the pitch, and outlives the glyph slot,
        // which the next load overwrites.
        for (int row = 0; row < coverage.size.y; ++row)
            std::copy_n(bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch, coverage.size.x,
                        &coverage.pixels[static_cast<size_t>(row) * coverage.size.x]);
        return coverage;
    }

private:
    // The first face that has the code point, with its glyph index.
    std::pair<FT_Face, FT_UInt> Find(char32_t codepoint) const {
        for (FT_Face f : faces_)
            if (FT_UInt index = FT_Get_Char_Index(f, codepoint)) return {f, index};
        // Index 0 is the font's missing-glyph box, which is why Find takes a 0 from FreeType as
        // not found.
        return {faces_.front(), 0};
    }

    FT_Library library_ = nullptr;
    std::vector<FT_Face> faces_;
    std::string fontFile_;
};

}  // namespace

FontAtlas::FontAtlas(const std::vector<std::string>& fontFiles) : FontAtlas(std::make_unique<FontFaces>(fontFiles)) {}
