/*
 * Builds a stress scene by running the stored builder of another scene, then instantiating enemy
 * templates in turn under one parent object.
 */
#include "BattleCrowd.h"

#include <cmath>

#include "platform/GameObject.h"
#include "scenes/templates/EnemyTemplates.h"

void RegisterBattleCrowdScene(Engine& engine, int enemies) {
    auto battle = engine.scenes().Find("Game")->build;
    engine.scenes().Register("Crowd", [battle, enemies] {
        battle();
        std::vector<TemplateRef> kinds = MakeEnemyTemplates(false);
        GameObject& crowd = GameObject::Create("Crowd");
        for (int i = 0; i < enemies; ++i) {
            // A sunflower spiral fills the disc evenly, from just outside the walls.
            float angle = static_cast<float>(i) * 2.39996f;
            // The square root keeps the density even: radius runs from 9 at the first enemy
            // through 17 a quarter of the way to just under 25.
            float radius = 9.0f + 16.0f * std::sqrt(static_cast<float>(i) / static_cast<float>(enemies));
            Instantiate(kinds[static_cast<size_t>(i) % kinds.size()],
                        glm::vec3(std::cos(angle) * radius, 0.0f, std::sin(angle) * radius), glm::quat(1, 0, 0, 0), &crowd);
        }
    });
}
