/*
 * Looks up turret levels by a kind number known only at run time. WithTable picks the kind's table
 * and passes it to a generic lambda, which writes its result into a local of the calling function.
 * For a kind outside 1 to 6 the lambda never runs, so that local's starting value is the answer.
 */
#include "turrets/TurretLevels.h"

#include "config/DataCtrl.h"
#include "platform/Store.h"
#include "progress/PrefKeys.h"
#include "progress/Wallet.h"

namespace turret_levels {

namespace {

// Rows without a second extra value get 0 for it, so both row shapes leave as one type.
TurretLevelRow2 Widen(const TurretLevelRow& row) {
    return TurretLevelRow2{row.ID,    row.LV, row.Attack, row.AttackSpeed, row.AttackRange,
                           row.Extra, 0.0f,   row.Gold,   row.Describe};
}
const TurretLevelRow2& Widen(const TurretLevelRow2& row) { return row; }

// Calls `use` with the record table of turret kind `kind`; false for another kind.
template <typename Use>
bool WithTable(int kind, Use&& use) {
    const DataCtrl& data = DataCtrl::Instance();
    switch (kind) {
        case 1:
            use(data.dicTowerCsvData);
            return true;
        case 2:
            use(data.dicTurretsvData);
            return true;
        case 3:
            use(data.dicTurretSpeedData);
            return true;
        case 4:
            use(data.dicTurretDownData);
            return true;
        case 5:
            use(data.dicThunderboltData);
            return true;
        case 6:
            use(data.dicBounceData);
            return true;
        default:
            return false;
    }
}

}  // namespace

// A stored 0 or -3 is reported and read as 1.
int StoredLevel(std::string_view levelKey) {
    constexpr int kLowestLevel = 1;
    const int level = PlayerPrefs::GetInt(levelKey, prefs::kTurretLevelDefault);
    if (level >= kLowestLevel) return level;
    PlayerPrefs::ReportUnusable(levelKey, "a turret level of 1 or more");
    return kLowestLevel;
}

std::optional<TurretLevelRow2> RowOf(int kind, int level) {
    std::optional<TurretLevelRow2> found;
    WithTable(kind, [&](const auto& table) {
        if (auto row = RowOrLast(table, level)) found = Widen(*row);
    });
    return found;
}

// The sum stays 64-bit until after SaleCredit, so a large total saturates instead of wrapping.
int SaleValue(int kind, int level) {
    int64_t paid = 0;
    WithTable(kind, [&](const auto& table) { paid = PaidUpTo(table, level); });
    return prefs::SaturateToInt(SaleCredit(paid));
}

bool AtLastLevel(int kind, int level) {
    // An unknown kind counts as being at its last level.
    bool last = true;
    WithTable(kind, [&](const auto& table) { last = !HasNextLevel(table, level); });
    return last;
}

}  // namespace turret_levels
