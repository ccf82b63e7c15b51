#include "platform/desktop/FontAtlas.h"

#include "platform/desktop/DistanceField.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace {
constexpr int kMaxAtlasSide = 8192;
}  // namespace

struct FontAtlas::Faces {
    FT_Library library = nullptr;
    std::vector<FT_Face> faces;
    ~Faces() {
        for (FT_Face f : faces) FT_Done_Face(f);
        if (library) FT_Done_FreeType(library);
    }
    // The first face that has the code point, with its glyph index.
    std::pair<FT_Face, FT_UInt> Find(char32_t codepoint) const {
        for (FT_Face f : faces)
            if (FT_UInt index = FT_Get_Char_Index(f, codepoint)) return {f, index};
        return {faces.front(), 0};
    }
};

std::vector<std::string> DefaultFontFiles() {
    return {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
}

FontAtlas::FontAtlas(const std::vector<std::string>& fontFiles) : faces_(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&faces_->library)) throw FontError("cannot start FreeType");
    for (const auto& file : fontFiles) {
        FT_Face face = nullptr;
        if (!std::filesystem::exists(file) || FT_New_Face(faces_->library, file.c_str(), 0, &face)) continue;
        FT_Set_Pixel_Sizes(face, 0, kBasePixels);
        if (faces_->faces.empty()) fontFile_ = file;
        faces_->faces.push_back(face);
    }
    if (faces_->faces.empty()) throw FontError("no usable font file (install fonts-wqy-microhei or fonts-dejavu-core)");
    const FT_Size_Metrics& m = faces_->faces.front()->size->metrics;
    ascender_ = static_cast<float>(m.ascender) / 64.0f;
    descender_ = static_cast<float>(m.descender) / 64.0f;
    lineHeight_ = static_cast<float>(m.height) / 64.0f;
    pixels_.assign(static_cast<size_t>(size().x) * size().y, 0);
}

FontAtlas::~FontAtlas() = default;

const FontGlyph& FontAtlas::Glyph(char32_t codepoint) {
    auto it = glyphs_.find(codepoint);
    if (it != glyphs_.end()) return it->second;
    return glyphs_.emplace(codepoint, Render(codepoint)).first->second;
}

FontGlyph FontAtlas::Render(char32_t codepoint) {
    auto [face, index] = faces_->Find(codepoint);
    FontGlyph glyph;
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT)) return glyph;
    glyph.advance = static_cast<float>(face->glyph->advance.x) / 64.0f;
    // Spaces have no outline to render.
    if (face->glyph->outline.n_points == 0 || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL)) return glyph;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    DistanceField field = DistanceFieldFromCoverage(
        bitmap.buffer, {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)}, bitmap.pitch, kSpread);
    glyph.size = field.size;
    glyph.bearing = {static_cast<float>(face->glyph->bitmap_left - kSpread),
                     static_cast<float>(face->glyph->bitmap_top + kSpread)};
    glyph.atlasOrigin = Allocate(glyph.size);
    for (int row = 0; row < glyph.size.y; ++row)
        std::memcpy(&pixels_[static_cast<size_t>(glyph.atlasOrigin.y + row) * size().x + glyph.atlasOrigin.x],
                    &field.values[static_cast<size_t>(row) * field.size.x], static_cast<size_t>(glyph.size.x));
    ++version_;
    return glyph;
}

glm::ivec2 FontAtlas::Allocate(glm::ivec2 size) {
    glm::ivec2 origin;
    if (!packer_.Place(size, kMaxAtlasSide, origin)) throw FontError("the glyph atlas is full");
    pixels_.resize(static_cast<size_t>(packer_.size().x) * packer_.size().y, 0);
    return origin;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        int extra = byte < 0x80 ? 0 : (byte >> 5) == 0x6 ? 1 : (byte >> 4) == 0xE ? 2 : (byte >> 3) == 0x1E ? 3 : -1;
        char32_t cp = extra == 0 ? byte : extra == 1 ? (byte & 0x1F) : extra == 2 ? (byte & 0x0F) : (byte & 0x07);
        bool valid = extra >= 0 && i + static_cast<size_t>(extra) < text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(valid ? cp : U'\uFFFD');
        i += valid ? static_cast<size_t>(extra) + 1 : 1;
    }
    return out;
}
