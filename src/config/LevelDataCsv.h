// One level of the level table: its title, its waves and the strength and coin value
// of its enemies. A wave cell holds spawn orders "code|count" joined by ';', or a text
// containing "null" for a wave that spawns nothing.
#pragma once
#include <cstdint>
#include <string>

struct LevelDataCsv {
    int32_t ID = 0;
    // Title shown when the level begins; exactly "Boos" shows the boss banner instead.
    std::string Leve;
    // Number of waves, 1 to 10; cells of later waves are never read.
    int32_t Sum = 0;
    std::string D1, D2, D3, D4, D5, D6, D7, D8, D9, D10;
    // Factor applied to every enemy's hit points and damage; whole numbers only, since
    // enemies take it as a whole number (so at least 0.5; see TableChecks.h).
    float Property = 0.0f;
    // Value of each coin the level's enemies drop.
    int32_t Gold = 0;
};
