/*
 * Owns one GL texture object: the constructor sets linear filtering and edge clamping, Update
 * refills it when the version number changes, and Bind attaches it to a texture unit for drawing.
 */
#include "platform/gl/GlTexture.h"

GlTexture::GlTexture(int channels) : channels_(channels) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTexture::~GlTexture() { glDeleteTextures(1, &texture_); }

void GlTexture::Update(glm::ivec2 size, const std::vector<uint8_t>& pixels, uint64_t version) {
    if (version == version_) return;
    version_ = version;
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The rows are tightly packed, while GL assumes 4-byte row alignment by default; a one-channel
    // image 5 pixels wide would come out sheared.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLenum format = channels_ == 1 ? GL_RED : GL_RGBA;
    GLint internal = channels_ == 1 ? GL_R8 : GL_RGBA8;
    glTexImage2D(GL_TEXTURE_2D, 0, internal, size.x, size.y, 0, format, GL_UNSIGNED_BYTE, pixels.data());
}

void GlTexture::Bind(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, texture_);
}
