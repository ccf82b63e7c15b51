/*
 * Packs rasterised pictures and a small white patch into one RGBA image and remembers where each
 * went. Build first places everything, then sizes the image, copies the pixels and records texture
 * coordinates by name. Find falls back to the white patch, so a plain rectangle can be drawn with
 * the same texture as a picture.
 */
#include "platform/gl/PictureAtlas.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/gl/ShelfPacker.h"

namespace {
constexpr int kAtlasWidth = 2048;
constexpr int kMaxAtlasHeight = 8192;
constexpr int kPadding = 2;
constexpr int kWhiteSide = 4;
}  // namespace

PictureAtlas::PictureAtlas() { Build(PictureSet()); }

void PictureAtlas::Build(const PictureSet& set) {
    ShelfPacker packer(kAtlasWidth, 64, kPadding);
    std::vector<Placed> placed;
    // The patch goes in first, so placed.front() is always it, and its empty name keeps it out of
    // regions_.
    placed.push_back(Placed{"", {}, {kWhiteSide, kWhiteSide}, std::vector<uint8_t>(kWhiteSide * kWhiteSide * 4, 255)});
    for (const Picture& picture : set.pictures())
        if (picture.width > 0 && picture.height > 0)
            placed.push_back(Placed{picture.name, {}, {picture.width, picture.height}, picture.Rasterize()});
    // No member changes until every picture has a place, so a throw here leaves the previous atlas
    // intact. Texture coordinates also need the final size.
    for (Placed& p : placed)
        if (!packer.Place(p.size, kMaxAtlasHeight, p.origin))
            throw std::runtime_error("the pictures do not fit in one texture: '" + p.name + "'");
    size_ = packer.size();
    pixels_.assign(static_cast<size_t>(size_.x) * size_.y * 4, 0);
    regions_.clear();
    for (const Placed& p : placed) {
        Copy(p);
        if (!p.name.empty()) regions_[p.name] = RegionOf(p.origin, p.size);
    }
    // Sample the white patch's middle, away from its filtered edges.
    white_ = RegionOf(placed.front().origin + 1, glm::ivec2(kWhiteSide - 2));
    builtVersion_ = set.version();
}

void PictureAtlas::Copy(const Placed& placed) {
    auto rowBytes = static_cast<size_t>(placed.size.x) * 4;
    for (int row = 0; row < placed.size.y; ++row)
        std::memcpy(&pixels_[(static_cast<size_t>(placed.origin.y + row) * size_.x + placed.origin.x) * 4],
                    &placed.pixels[row * rowBytes], rowBytes);
}

AtlasRegion PictureAtlas::RegionOf(glm::ivec2 origin, glm::ivec2 size) const {
    // In a 2048-wide atlas, a picture at x 512 that is 256 wide spans u 0.25 to 0.375.
    glm::vec2 texture(size_);
    return AtlasRegion{glm::vec2(origin) / texture, glm::vec2(origin + size) / texture};
}

AtlasRegion PictureAtlas::Find(std::string_view name) const {
    auto it = regions_.find(std::string(name));
    return it == regions_.end() ? white_ : it->second;
}
