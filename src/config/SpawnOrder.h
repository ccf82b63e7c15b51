// One spawn order of a wave cell, "code|count": an enemy type code and how many of it
// the wave releases on each of the four sides of the field. The level table's checks
// and the wave spawner read orders with this one parser.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

struct SpawnOrder {
    std::string_view code;  // a view into the text it was read from
    int32_t count = 0;
};

// The code before the first '|' and the decimal count after it (blanks and a '+'
// allowed, later '|' pieces ignored); none when there is no '|' or no such count.
std::optional<SpawnOrder> ParseSpawnOrder(std::string_view text);
