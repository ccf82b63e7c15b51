// The battle scene with a crowd of the game's own enemies placed around the castle,
// for looking at (and measuring) the renderer with 100 or 1,000 enemies on the field.
#pragma once
#include "platform/Engine.h"

// Registers "Crowd": the scene "Game" (the game content must be registered) plus
// `enemies` enemies of every kind in turn, in a disc about the castle.
void RegisterBattleCrowdScene(Engine& engine, int enemies);
