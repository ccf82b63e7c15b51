// The battle scene with the six turret kinds placed around the castle, for looking at
// the turret models, their shots and their hit effects from the battle camera.
#pragma once
#include <array>

#include <glm/glm.hpp>

#include "platform/Engine.h"

// Where the showcase puts turret kinds 1 to 6, around the castle and clear of the roads.
inline constexpr std::array<glm::vec3, 6> kShowcaseTurretPlaces = {{
    {-7.5f, 0.0f, -6.5f}, {7.5f, 0.0f, -6.5f}, {-9.5f, 0.0f, 2.5f},
    {9.5f, 0.0f, 2.5f},   {-7.0f, 0.0f, 9.0f}, {7.0f, 0.0f, 9.0f},
}};

// Registers two scenes on top of "Game" (the game content must be registered):
// "TurretBattle", the six turrets with `enemies` enemies of every kind walking in from
// all sides, and "TurretEffects", the six turrets each next to its hit effect, fired at once.
void RegisterTurretShowcaseScenes(Engine& engine, int enemies);
