// The battle scene with the six turret kinds placed around the castle, for looking at
// the turret models, their shots and their hit effects from the battle camera.
#pragma once
#include <array>

#include <glm/glm.hpp>

#include "platform/Engine.h"

// Where the showcase puts turret kinds 1 to 6: on a ring about the castle, the cannon
// and the mortar in front (towards the camera), the lightning and ricochet towers behind.
inline constexpr std::array<glm::vec3, 6> kShowcaseTurretPlaces = {{
    {-5.45f, 0.0f, -7.78f}, {5.45f, 0.0f, -7.78f}, {-9.18f, 0.0f, -2.46f},
    {9.18f, 0.0f, -2.46f},  {-7.28f, 0.0f, 6.11f}, {7.28f, 0.0f, 6.11f},
}};

// Registers three scenes on top of "Game" (the game content must be registered):
// "TurretBattle", the six turrets with `enemies` enemies of every kind walking in from
// the four sides (the lightning tower's range ring shown); "TurretEffects", the six
// turrets each aimed at an enemy beside it, with its hit effect set off on that enemy;
// and "TurretEffectsBare", the same without the effects, to compare with.
void RegisterTurretShowcaseScenes(Engine& engine, int enemies);
