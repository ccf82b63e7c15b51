#include "scenes/battle/InventoryReport.h"

#include <string>
#include <utility>
#include <vector>

#include "battle/BattleStats.h"
#include "battle/GameManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Json.h"
#include "progress/PrefKeys.h"
#include "ui/UPickup.h"

namespace {

std::string TextOrNull(const std::string& text) { return text.empty() ? "null" : JsonQuote(text); }

// One turret: its name, its kind by the name's prefix (null for a name of no kind),
// its stored level, whether it is active, the slot its card lies on, and its kills and
// damage in this battle.
std::string TurretEntry(GameObject& turret) {
    int kind = prefs::TurretKindOf(turret.name());
    UPickup* pickup = UPickup::_Instance.get();
    const BattleStats::TurretRecord* record = BattleStats::Current().RecordOf(&turret);
    return JsonObject({
        {"name", JsonQuote(turret.name())},
        {"kind", kind ? JsonNumber(kind) : "null"},
        {"level", JsonNumber(PlayerPrefs::GetInt(turret.name(), prefs::kTurretLevelDefault))},
        {"active", turret.activeSelf() ? "true" : "false"},
        {"slot", pickup ? TextOrNull(pickup->SlotOf(turret)) : "null"},
        {"kills", JsonNumber(record ? record->kills : 0)},
        {"damage", JsonNumber(record ? record->damage : 0.0)},
    });
}

// Every child of `Gun` in order; null while the scene has no bootstrap.
std::string Turrets() {
    GameManager* bootstrap = GameManager::_Instance.get();
    GameObject* gun = bootstrap ? bootstrap->Gun.get() : nullptr;
    if (!gun) return "null";
    std::string out = "[";
    for (int n = 0; n < gun->transform().childCount(); ++n)
        out += (n ? ", " : "") + TurretEntry(gun->transform().GetChild(n).gameObject());
    return out + "]";
}

}  // namespace

void AddInventoryReport(Engine& engine) {
    engine.AddReportField("turrets", Turrets);
    engine.AddReportField("panel", [] { return TextOrNull(UPickup::OpenPanel()); });
}
