// Signed distance fields from antialiased coverage bitmaps (glyphs): 128 on the
// outline, rising by 128/spread per pixel inside and falling as fast outside. An
// exact Euclidean distance transform (two 1D passes) keeps it cheap enough to make
// Chinese glyphs the moment a panel first shows them.
#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

struct DistanceField {
    glm::ivec2 size{0};  // the bitmap's size plus `spread` on every side
    std::vector<uint8_t> values;
};

// `coverage` has `size.y` rows of `pitch` bytes, 0 outside to 255 inside.
DistanceField DistanceFieldFromCoverage(const uint8_t* coverage, glm::ivec2 size, int pitch, int spread);
