// One spawn order of a wave: an enemy type code ("A", "B1"...) and how many of it to
// release on each of the four sides of the field.
#pragma once
#include <string>

struct EnemyParse {
    std::string Type;
    int Num = 0;
};
