/*
 * Keeps glyphs as distance fields in one image and fills it on demand. A lookup that misses
 * renders coverage through the glyph source, turns it into a field, finds room for it, copies it
 * in and raises the version. WriteBaked stores the result and ReadBaked restores it without a
 * source, so such an atlas can no longer grow. The two must read and write the same fields in the
 * same order.
 */
#include "platform/gl/FontAtlas.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "platform/gl/DistanceField.h"

namespace {

constexpr int kMaxAtlasSide = 8192;

// A baked atlas file: "GHFONT1\n", the font file's name, the metrics, the glyphs and the
// image, numbers as the machine's 32-bit little-endian words (desktop and WebAssembly).
constexpr char kBakedMagic[8] = {'G', 'H', 'F', 'O', 'N', 'T', '1', '\n'};

// Copies the value's bytes as they lie in memory, so T must be trivially copyable, and changing
// the layout of FontMetrics or FontGlyph changes the file format.
template <typename T>
void Put(std::ostream& out, T value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

template <typename T>
T Take(std::istream& in) {
    // Starts zeroed, so a stream that has already failed yields zeros; callers check the stream
    // itself.
    T value{};
    in.read(reinterpret_cast<char*>(&value), sizeof value);
    return value;
}

// The rows the glyphs use, so a baked image carries no empty tail.
int UsedHeight(const std::unordered_map<char32_t, FontGlyph>& glyphs) {
    // Starts at 1, so an atlas with only spaces, or with no glyphs, still has an image of one row,
    // which ReadBaked requires.
    int height = 1;
    for (const auto& [codepoint, glyph] : glyphs) height = std::max(height, glyph.atlasOrigin.y + glyph.size.y + 1);
    return height;
}

}  // namespace

// The later members read from source_, not from the moved-out parameter, so source_ must stay
// declared before them.
FontAtlas::FontAtlas(std::unique_ptr<GlyphSource> source)
    : source_(std::move(source)), fontFile_(source_->fontFile()), metrics_(source_->metrics()) {
    pixels_.assign(static_cast<size_t>(size_.x) * size_.y, 0);
}

FontAtlas::~FontAtlas() = default;
FontAtlas::FontAtlas(FontAtlas&&) noexcept = default;

// The reference stays valid while more glyphs are added, because an unordered_map does not move
// its elements when it grows. If Render throws, nothing is stored and the next call tries again.
const FontGlyph& FontAtlas::Glyph(char32_t codepoint) {
    auto it = glyphs_.find(codepoint);
    if (it != glyphs_.end()) return it->second;
    // The substitute is not stored under this code point, so Has() keeps answering false for it.
    if (!source_) return Missing();
    return glyphs_.emplace(codepoint, Render(codepoint)).first->second;
}

const FontGlyph& FontAtlas::Missing() const {
    static const FontGlyph kNothing;
    auto it = glyphs_.find(kMissingGlyph);
    return it != glyphs_.end() ? it->second : kNothing;
}

FontGlyph FontAtlas::Render(char32_t codepoint) {
    const GlyphCoverage coverage = source_->Render(codepoint);
    FontGlyph glyph;
    glyph.advance = coverage.advance;
    // A space keeps only its advance: it takes no room in the atlas, and since no pixel changes
    // the version stays the same.
    if (!coverage.drawn) return glyph;
    DistanceField field = DistanceFieldFromCoverage(coverage.pixels.data(), coverage.size, coverage.size.x, kSpread);
    glyph.size = field.size;
    // The field starts kSpread pixels further left and higher than the bitmap: a corner at (2, 30)
    // becomes (-6, 38).
    glyph.bearing = {static_cast<float>(coverage.corner.x - kSpread), static_cast<float>(coverage.corner.y + kSpread)};
    // Must come before the copy, as it may resize pixels_ and size_.
    glyph.atlasOrigin = Allocate(glyph.size);
    for (int row = 0; row < glyph.size.y; ++row)
        std::memcpy(&pixels_[static_cast<size_t>(glyph.atlasOrigin.y + row) * size_.x + glyph.atlasOrigin.x],
                    &field.values[static_cast<size_t>(row) * field.size.x], static_cast<size_t>(glyph.size.x));
    ++version_;
    return glyph;
}

glm::ivec2 FontAtlas::Allocate(glm::ivec2 size) {
    glm::ivec2 origin;
    if (!packer_.Place(size, kMaxAtlasSide, origin)) throw FontError("the glyph atlas is full");
    size_ = packer_.size();
    // New pixels are appended as zeros, which means far outside. Earlier glyphs keep their place
    // only while the width stays the same, so growth has to be in height.
    pixels_.resize(static_cast<size_t>(size_.x) * size_.y, 0);
    return origin;
}

void FontAtlas::WriteBaked(const std::string& path) const {
    std::ofstream out(path, std::ios::binary);
    const int height = UsedHeight(glyphs_);
    out.write(kBakedMagic, sizeof kBakedMagic);
    Put(out, static_cast<uint32_t>(fontFile_.size()));
    out.write(fontFile_.data(), static_cast<std::streamsize>(fontFile_.size()));
    Put(out, metrics_);
    Put(out, static_cast<uint32_t>(glyphs_.size()));
    // In code point order, so that the same glyphs always make the same file.
    std::vector<std::pair<char32_t, FontGlyph>> sorted(glyphs_.begin(), glyphs_.end());
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [codepoint, glyph] : sorted) {
        Put(out, static_cast<uint32_t>(codepoint));
        Put(out, glyph);
    }
    // The cropped height goes in place of size_.y; cutting rows off the bottom leaves the glyph
    // origins valid.
    Put(out, glm::ivec2(size_.x, height));
    out.write(reinterpret_cast<const char*>(pixels_.data()), static_cast<std::streamsize>(size_.x) * height);
    if (!out) throw FontError("cannot write the baked font atlas " + path);
}

FontAtlas FontAtlas::ReadBaked(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char magic[sizeof kBakedMagic] = {};
    in.read(magic, sizeof magic);
    if (!in || !std::equal(magic, magic + sizeof magic, kBakedMagic))
        throw FontError(path + " is not a baked font atlas");
    FontAtlas atlas;
    // The cap keeps a damaged length from asking for a huge string.
    atlas.fontFile_.resize(std::min<uint32_t>(Take<uint32_t>(in), 4096));
    in.read(atlas.fontFile_.data(), static_cast<std::streamsize>(atlas.fontFile_.size()));
    atlas.metrics_ = Take<FontMetrics>(in);
    const auto count = Take<uint32_t>(in);
    // Testing the stream ends the loop when the data runs out, however large a damaged count is.
    for (uint32_t n = 0; n < count && in; ++n) {
        const auto codepoint = static_cast<char32_t>(Take<uint32_t>(in));
        atlas.glyphs_[codepoint] = Take<FontGlyph>(in);
    }
    atlas.size_ = Take<glm::ivec2>(in);
    // Checked before the image is allocated, which limits it to 8192 x 8192 bytes, 64 MiB.
    if (!in || atlas.size_.x <= 0 || atlas.size_.y <= 0 || atlas.size_.x > kMaxAtlasSide || atlas.size_.y > kMaxAtlasSide)
        throw FontError(path + " is cut short or damaged");
    atlas.pixels_.resize(static_cast<size_t>(atlas.size_.x) * atlas.size_.y);
    in.read(reinterpret_cast<char*>(atlas.pixels_.data()), static_cast<std::streamsize>(atlas.pixels_.size()));
    if (!in) throw FontError(path + " is cut short or damaged");
    // The ends are exclusive, so a glyph may touch the border: origin 1000 plus size 24 fits a
    // width of 1024.
    for (const auto& [codepoint, glyph] : atlas.glyphs_)
        if (glyph.atlasOrigin.x < 0 || glyph.atlasOrigin.y < 0 || glyph.atlasOrigin.x + glyph.size.x > atlas.size_.x ||
            glyph.atlasOrigin.y + glyph.size.y > atlas.size_.y)
            throw FontError(path + " has a glyph outside its image");
    atlas.version_ = 1;
    return atlas;
}

FontAtlas GameFont() {
#ifdef __EMSCRIPTEN__
    return FontAtlas::ReadBaked(kBakedFontPath);
#else
    return FontAtlas(DefaultFontFiles());
#endif
}

// The order matters: the first file that opens gives the metrics, and its glyph wins where both
// fonts have one.
std::vector<std::string> DefaultFontFiles() {
    return {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
}

