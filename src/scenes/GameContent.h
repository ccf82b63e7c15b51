// The game's content as the engine sees it: every scene builder, registered by name.
#pragma once

class Engine;

// Registers the scenes (and report fields) of the game with the engine.
void RegisterGameContent(Engine& engine);
// The scene a run starts with.
const char* FirstSceneName();
