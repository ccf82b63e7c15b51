/*
 * Connects the game to the engine: it registers the pictures, the three scene builders under their
 * names, and the fields of the state report. Registration only stores functions; the report's
 * lambdas capture nothing and look up the running managers, the battle's counters and the saved
 * values each time they are called. A field therefore keeps working across scene changes, and a
 * manager that does not exist at that moment is an expected case that each reader handles.
 */
#include "scenes/GameContent.h"

#include "battle/BattleStats.h"
#include "battle/EnemyManager.h"
#include "battle/GameWin.h"
#include "battle/My.h"
#include "names/Tags.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/ui/PictureSet.h"
#include "progress/PrefKeys.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/battle/InventoryReport.h"
#include "scenes/LoadingScene.h"
#include "scenes/pictures/Pictures.h"
#include "scenes/panels/SettingsPanel.h"
#include "scenes/battle/SpellReport.h"
#include "scenes/tutorial/TutorialReport.h"
#include "scenes/tutorial/TutorialScene.h"
#include "scenes/battle/UiReport.h"
#include "ui/UIManager.h"

namespace {

// Gives the bare JSON words, without quotes, so a reader sees a boolean and not a string.
std::string JsonBool(bool value) { return value ? "true" : "false"; }

// A number read from a manager of the running scene; null while it has none.
template <typename T, typename Read>
std::string FromInstance(const SceneInstance<T>& instance, Read read) {
    // The pointer is fetched anew on every call and tested before use. Printing null keeps "no
    // such manager" apart from a real zero: castle_hp is 0 for a castle with no hit points left,
    // but null in a scene without a castle.
    T* live = instance.get();
    return live ? JsonNumber(static_cast<double>(read(*live))) : "null";
}

// An empty handle counts as not active, and an object that is on under a switched-off parent does
// too.
bool ActiveObject(const ObjectRef& object) { return object && object->activeInHierarchy(); }

// Enemies on the field: the spawner's children, but not the dying.
int EnemiesAlive(const EnemyManager& spawner) {
    // Only direct children are counted, so whatever else is parented to the spawner counts as an
    // enemy. With three children of which one is tagged as dying, the sum is 1 + 0 + 1 = 2.
    Transform& field = spawner.transform();
    int alive = 0;
    for (int n = 0; n < field.childCount(); ++n)
        alive += field.GetChild(n).gameObject().CompareTag(tags::enemy::kDying) ? 0 : 1;
    return alive;
}

void AddBattleReport(Engine& engine) {
    engine.AddReportField("level", [] { return FromInstance(EnemyManager::_Instance, [](EnemyManager& s) { return s.LeveNum; }); });
    engine.AddReportField("castle_hp", [] { return FromInstance(My::_Instance, [](My& castle) { return castle.hp; }); });
    engine.AddReportField("castle_total_hp",
                          [] { return FromInstance(My::_Instance, [](My& castle) { return castle.totalHp; }); });
    engine.AddReportField("enemies_alive", [] { return FromInstance(EnemyManager::_Instance, EnemiesAlive); });
    // The counters come from BattleStats and not from a scene manager, so unlike the fields above
    // they have no null case for a missing manager.
    engine.AddReportField("enemies_spawned", [] { return JsonNumber(BattleStats::Current().enemiesSpawned); });
    engine.AddReportField("enemies_killed", [] { return JsonNumber(BattleStats::Current().enemiesKilled); });
    engine.AddReportField("turrets_active", [] { return JsonNumber(BattleStats::Current().turretsActive); });
    engine.AddReportField("shots", [] { return JsonNumber(BattleStats::Current().shots); });
    engine.AddReportField("turret_hits", [] { return JsonNumber(BattleStats::Current().turretHits); });
    engine.AddReportField("turret_damage", [] { return JsonNumber(BattleStats::Current().turretDamage); });
    engine.AddReportField("coin", [] { return JsonNumber(prefs::Coin.Get()); });
    engine.AddReportField("energy", [] { return JsonNumber(prefs::Energy.Get()); });
    engine.AddReportField("win_panel", [] {
        // False covers both a hidden panel and a scene that has no GameWin at all; game_over below
        // treats a missing UIManager the same way.
        GameWin* panel = GameWin::_Instance.get();
        return JsonBool(panel && panel->gameObject().activeInHierarchy());
    });
    engine.AddReportField("game_over", [] {
        UIManager* ui = UIManager::_Instance.get();
        return JsonBool(ui && ActiveObject(ui->Over));
    });
}

}  // namespace

// Must equal one of the names registered in RegisterGameContent, letter for letter.
const char* FirstSceneName() { return "Loading"; }

void RegisterGameContent(Engine& engine) {
    pictures::RegisterBattlePictures(engine.System<PictureSet>());
    pictures::RegisterSettingsPictures(engine.System<PictureSet>());
    engine.scenes().Register("Loading", BuildLoadingScene);
    engine.scenes().Register("GreenHand", BuildTutorialScene);
    engine.scenes().Register("Game", BuildBattleScene);
    AddBattleReport(engine);
    AddInventoryReport(engine);
    AddSpellReport(engine);
    AddUiReport(engine);
    AddTutorialReport(engine);
}
