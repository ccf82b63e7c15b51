// Places rectangles in a texture image row by row ("shelves" as tall as their
// tallest rectangle); the image grows in height when it is full, and rectangles
// already placed keep their pixels.
#pragma once
#include <glm/glm.hpp>

class ShelfPacker {
public:
    ShelfPacker(int width, int height, int padding) : size_(width, height), padding_(padding), pen_(padding) {}

    // Top-left pixel of a free rectangle of `size`; grows `size()` (doubling its height)
    // when needed. False when the image would exceed `maxHeight`.
    bool Place(glm::ivec2 size, int maxHeight, glm::ivec2& origin);
    glm::ivec2 size() const { return size_; }

private:
    glm::ivec2 size_;
    int padding_;
    glm::ivec2 pen_;
    int shelfHeight_ = 0;
};
