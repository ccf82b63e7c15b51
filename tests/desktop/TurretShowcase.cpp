#include "TurretShowcase.h"

#include <cmath>
#include <string>

#include "config/DataCtrl.h"
#include "platform/GameObject.h"
#include "progress/PrefKeys.h"
#include "scenes/templates/EnemyTemplates.h"
#include "scenes/templates/TurretEffects.h"
#include "scenes/templates/TurretTemplates.h"
#include "scenes/looks/HitFlash.h"
#include "scenes/looks/TurretAim.h"

namespace {

const glm::quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

// Named and told their number the way the battle's bootstrap does it, so that each
// reads its level 1 row. They are placed as the scene is built, before the bootstrap
// loads the tables, so the tables are loaded here first: otherwise the first battle of a
// process has turrets without their rows, and a later one the rows a battle before left.
std::array<GameObject*, 6> PlaceTurrets() {
    DataCtrl::Instance().LoadAllCfg();
    const TurretTemplates kinds = MakeTurretTemplates();
    GameObject& gun = GameObject::Create("Gun");
    std::array<GameObject*, 6> turrets{};
    for (int k = 0; k < 6; ++k) {
        GameObject& turret = Instantiate(kinds[static_cast<size_t>(k)], kShowcaseTurretPlaces[static_cast<size_t>(k)], kNoRotation, &gun);
        turret.SetName("T" + std::to_string(k + 1) + "1");
        turret.BroadcastMessage("SetName", std::string("1"));
        turrets[static_cast<size_t>(k)] = &turret;
    }
    return turrets;
}

// Columns of two coming in from the four sides, already inside some turret's range.
void EnemiesWalkingIn(int enemies) {
    const std::vector<TemplateRef> kinds = MakeEnemyTemplates(false);
    GameObject& crowd = GameObject::Create("Crowd");
    for (int i = 0; i < enemies; ++i) {
        const float depth = 15.0f + 2.5f * static_cast<float>(i / 8);
        const float aside = (i / 4) % 2 == 0 ? -1.2f : 1.2f;
        const glm::vec3 side[4] = {{aside, 0.0f, -depth}, {depth, 0.0f, aside}, {aside, 0.0f, depth}, {-depth, 0.0f, aside}};
        Instantiate(kinds[static_cast<size_t>(i) % kinds.size()], side[i % 4], kNoRotation, &crowd);
    }
}

// Beside each turret, an enemy with the head turned to it, and that turret's hit effect on it.
void EffectsBesideTurrets(const std::array<GameObject*, 6>& turrets, bool effects) {
    const TurretEffects fx = MakeTurretEffects();
    const std::vector<TemplateRef> kinds = MakeEnemyTemplates(false);
    const TemplateRef shown[6] = {fx.spark, fx.blastRing, fx.frostBurst, fx.killFlash, fx.lightningBolt, fx.orbHop};
    const float radius[6] = {1.0f, 2.0f, 2.0f, 1.0f, 1.0f, 1.0f};
    for (size_t k = 0; k < 6; ++k) {
        const glm::vec3 place = turrets[k]->transform().position();
        const glm::vec3 spot = place + glm::normalize(glm::vec3(place.x, 0.0f, place.z)) * 4.5f;
        GameObject& enemy = Instantiate(kinds[0], spot, kNoRotation);
        if (effects)
            Instantiate(shown[k], spot + glm::vec3(0.0f, 0.4f, 0.0f), kNoRotation).GetComponent<HitFlash>()->SetRadius(radius[k]);
        // Turned at once, so that the picture taken a few frames later shows the heads aimed.
        TurretAim* aim = turrets[k]->GetComponentInChildren<TurretAim>();
        aim->turnSpeed = 1.0e5f;
        aim->AimAt(&enemy);
    }
}

}  // namespace

void RegisterTurretShowcaseScenes(Engine& engine, int enemies) {
    const auto game = engine.scenes().Find("Game")->build;
    // A player past the first run, at level 1: the level's own few enemies join the crowd.
    auto battle = [game] {
        prefs::Init.Set(prefs::kInitNormal);
        game();
    };
    engine.scenes().Register("TurretBattle", [battle, enemies] {
        battle();
        // The ring the selection panel will show, on the lightning tower.
        PlaceTurrets()[4]->transform().Find(kRangeRingName)->gameObject().SetActive(true);
        EnemiesWalkingIn(enemies);
    });
    for (bool effects : {true, false})
        engine.scenes().Register(effects ? "TurretEffects" : "TurretEffectsBare", [battle, effects] {
            battle();
            EffectsBesideTurrets(PlaceTurrets(), effects);
        });
}
