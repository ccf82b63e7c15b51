#include "autoplay/Move.h"

#include <cmath>

namespace autoplay {

namespace {

// Whole pixels, as a player's pointer gives them.
std::string Pixels(glm::vec2 screen) {
    return std::to_string(std::lround(screen.x)) + " " + std::to_string(std::lround(screen.y));
}

}  // namespace

Move Click(std::string_view path, std::string what) {
    return {std::move(what), "at 0 click " + std::string(path) + "\n"};
}

// The pointer takes a few frames to the crowd and rests there a moment before the
// release, as a finger would.
Move Aim(std::string_view button, glm::vec2 screen, std::string what) {
    std::string at = Pixels(screen);
    return {std::move(what), "at 0 press " + std::string(button) + "\nat 0.05 move " + at + "\nat 0.15 release " + at + "\n"};
}

}  // namespace autoplay
