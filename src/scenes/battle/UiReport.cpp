#include "scenes/battle/UiReport.h"

#include <string>

#include "battle/GameManager.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "progress/PrefKeys.h"
#include "ui/UIManager.h"

namespace {

// Null while the scene has no interface; the tier null while no model shows, the tab
// null while the menu is closed.
std::string UiState() {
    UIManager* ui = UIManager::_Instance.get();
    if (!ui) return "null";
    int tier = ui->ShownTier();
    std::string tab = ui->OpenTab();
    return JsonObject({
        {"PTLV", JsonNumber(ui->PTLV)},
        {"CBLV", JsonNumber(ui->CBLV)},
        {"MFLV", JsonNumber(ui->MFLV)},
        {"tier", tier ? JsonNumber(tier) : "null"},
        {"tab", tab.empty() ? "null" : JsonQuote(tab)},
    });
}

}  // namespace

void AddUiReport(Engine& engine) {
    engine.AddReportField("ui", UiState);
    // What the castle tier and the energy level make of the energy limit, as the counter shows it.
    engine.AddReportField("energy_cap",
                          [] { return JsonNumber(GameManager::EnergyCap(prefs::BigCB.Get(), prefs::MFLVNum.Get())); });
}
