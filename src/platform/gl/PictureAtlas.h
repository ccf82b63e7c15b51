// The content's pictures rasterised once and packed into one RGBA texture image,
// with a white patch for plain rectangles. Knows nothing of OpenGL: rows are in
// texture order (row 0 is v = 0, a picture's bottom row).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/PictureSet.h"

struct AtlasRegion {
    glm::vec2 uvMin{0.0f}, uvMax{0.0f};
};

class PictureAtlas {
public:
    PictureAtlas();
    // Rasterises and packs every picture of the set (the previous contents go).
    void Build(const PictureSet& set);
    // The picture's region; the white patch for an unknown or empty name.
    AtlasRegion Find(std::string_view name) const;
    AtlasRegion white() const { return white_; }
    glm::ivec2 size() const { return size_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    int builtVersion() const { return builtVersion_; }

private:
    struct Placed {
        std::string name;
        glm::ivec2 origin, size;
        std::vector<uint8_t> pixels;
    };
    void Copy(const Placed& placed);
    AtlasRegion RegionOf(glm::ivec2 origin, glm::ivec2 size) const;

    glm::ivec2 size_{0};
    std::vector<uint8_t> pixels_;
    std::unordered_map<std::string, AtlasRegion> regions_;
    AtlasRegion white_;
    int builtVersion_ = -1;
};
