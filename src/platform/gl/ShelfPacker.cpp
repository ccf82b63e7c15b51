/*
 * Packs rectangles left to right from a pen that marks the next free corner, padding already
 * included.
 */
#include "platform/gl/ShelfPacker.h"

#include <algorithm>

bool ShelfPacker::Place(glm::ivec2 size, int maxHeight, glm::ivec2& origin) {
    if (size.x + 2 * padding_ > size_.x) return false;
    if (pen_.x + size.x + padding_ > size_.x) {
        pen_ = {padding_, pen_.y + shelfHeight_ + padding_};
        shelfHeight_ = 0;
    }
    // Doubles until the rectangle fits: a bottom edge at 600 turns 256 into 1024.
    int height = size_.y;
    while (pen_.y + size.y + padding_ > height) height *= 2;
    if (height > maxHeight) return false;
    size_.y = height;
    origin = pen_;
    pen_.x += size.x + padding_;
    shelfHeight_ = std::max(shelfHeight_, size.y);
    return true;
}
