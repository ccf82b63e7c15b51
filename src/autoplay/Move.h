// One thing the autoplay player does with the pointer: a few scenario-script commands
// (see ScenarioScript.h), timed from the moment the move starts, so that they reach the
// game by the same input path as a script's.
#pragma once
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace autoplay {

struct Move {
    std::string what;    // what the player means by it, for the log of a run
    std::string script;  // script lines, times in seconds from the start of the move
};

// A click on the widget at `path`.
Move Click(std::string_view path, std::string what);
// An aimed spell: pressed on its button, the pointer moved to `screen`, released there.
Move Aim(std::string_view button, glm::vec2 screen, std::string what);

}  // namespace autoplay
