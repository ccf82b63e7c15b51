#include "scenes/GameContent.h"

#include "platform/Engine.h"

const char* FirstSceneName() { return "Loading"; }

void RegisterGameContent(Engine& engine) {
    // The scene builders arrive with the battle; until then the scenes are empty roots.
    for (const char* name : {"Loading", "GreenHand", "Game"})
        engine.scenes().Register(name, [name] { GameObject::Create(std::string(name) + " Root"); });
}
