// The autoplay player's purchases: turrets into free cells, turret upgrades, cell slots,
// the castle's rows and tier, and spell levels, each bought through the panel a player
// would open. It spends its coins in three budgets with fixed shares (turrets three
// quarters, the castle and the spells the rest) and always saves up for the purchase
// whose budget, once it is paid, lies furthest behind its share. Prices are what the
// panels showed the last time they were open; a price never seen yet counts as nothing,
// so the first thing the player does is look.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "autoplay/Move.h"
#include "autoplay/Sight.h"

namespace autoplay {

enum class Budget { Turrets, Castle, Spells };
inline constexpr int kBudgets = 3;

// Coins paid so far, by budget, and the number of purchases.
struct Spending {
    std::array<long, kBudgets> coins{};
    int purchases = 0;
    long total() const { return coins[0] + coins[1] + coins[2]; }
};

class Shopper {
public:
    explicit Shopper(uint64_t seed);

    // The next click of a purchase under way, or of the next purchase the coins pay
    // for; none while the player saves up or has nothing left to buy.
    std::optional<Move> Next(const Sight& sight);
    const Spending& spending() const { return spending_; }

private:
    enum class Item { NewTurret, Upgrade, Slot, Walls, EnergyStore, Tier, SpellLevel };
    struct Goal {
        Item item = Item::NewTurret;
        Budget budget = Budget::Turrets;
        int cell = 0;   // NewTurret: the free cell; Upgrade: the turret's cell
        int kind = 0;   // NewTurret, Upgrade: the turret's kind
        int spell = 0;  // SpellLevel: 0..3
        std::optional<int> price;
    };

    std::optional<Move> OnPurchasePanel(const Sight& sight);
    std::optional<Move> OnInfoPanel(const Sight& sight);
    std::optional<Move> OnMenu(const Sight& sight);
    void Learn(const Sight& sight);

    std::optional<Goal> Choose(const Sight& sight);
    std::optional<Goal> TurretGoal(const Sight& sight);
    Goal CastleGoal() const;
    Goal SpellGoal() const;
    int KindToBuy(const Sight& sight) const;
    std::optional<int> MenuPrice(const Goal& goal, const MenuSight& menu) const;
    static bool InMenu(Item item);
    static std::string MenuBuyPath(const Goal& goal);
    Move Open(const Goal& goal);
    Move Pay(const Goal& goal, int price, std::string_view path, std::string what);

    // The order in which the player prefers kinds that are otherwise alike, drawn from the seed.
    std::array<int, kTurretKinds> preference_{};
    Spending spending_;
    // The purchase under way, and whether its buy button has been clicked.
    std::optional<Goal> intent_;
    bool paid_ = false;

    // What the panels showed.
    std::array<std::optional<int>, kTurretKinds> turretPrices_{};
    std::map<std::pair<int, int>, int> upgradePrices_;  // (kind, level) -> price
    MenuSight castlePage_;
    bool castleSeen_ = false;
    std::array<std::optional<int>, kSpells> spellPrices_{};
};

}  // namespace autoplay
