// The battle scene as the game builds it (the upgrade tests' scene) for a returning
// player who owns one cannon, its card on the first cell, and who meets the first
// castle tier's terms.
#pragma once
#include <string>

#include "names/ShopBarWidgets.h"
#include "upgrade_scene.h"

namespace upgrade_test {

class CannonBattle : public UpgradeScene {
protected:
    // The cannon's card badge, which opens the information panel.
    static inline const std::string kCannonBadge = widgets::card::BadgeInSlot(widgets::shop_bar::CellSlotPath(0), 1);

    // Opens the battle with the cannon at `level` and the `more` values on top.
    void OpenWithCannon(int level, StoreValues more = {}) {
        const prefs::TurretKeys cannon = prefs::TurretKeys::Of(1, 0);
        PlayerPrefs::SetString(cannon.list, "0");
        PlayerPrefs::SetInt(cannon.counter, 0);
        PlayerPrefs::SetInt(cannon.level, level);
        StoreValues values{{"TurretNums", 7}, {"MyHPLV", 10}, {"MFLV", 10}};
        values.insert(values.end(), more.begin(), more.end());
        Open(values);
    }
};

}  // namespace upgrade_test
