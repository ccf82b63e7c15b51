// A 2D texture that follows a CPU image (glyph atlas or picture atlas) and uploads
// it again when the image's version changes.
#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/gl/GlApi.h"

class GlTexture {
public:
    // `channels` is 1 (one byte a pixel) or 4 (RGBA).
    explicit GlTexture(int channels);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    // Uploads the pixels when `version` differs from the last upload's.
    void Update(glm::ivec2 size, const std::vector<uint8_t>& pixels, uint64_t version);
    void Bind(int unit) const;

private:
    GLuint texture_ = 0;
    int channels_;
    uint64_t version_ = ~0ull;
};
