/*
 * Decides what to buy and turns that into single clicks, one per call of Next. With no panel open
 * it picks a goal and opens the panel that sells it; later calls find that panel in the sight, pay
 * if the coins suffice, then close it. The goal and whether it is paid are kept between calls.
 * Prices are known only from panels already seen, so a goal without a price is opened just to read
 * it. Coins spent are booked by budget, and those totals steer the next choice.
 */
#include "autoplay/Shopper.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <random>
#include <tuple>
#include <vector>

namespace autoplay {

namespace {

namespace castle = widgets::main_menu::castle;
using widgets::main_menu::kCastlePage;
using widgets::main_menu::kSpellsPage;

// Indexed by Budget. Spending is even when the totals divided by these agree: 750, 150 and 100
// coins all give 1000.
constexpr std::array<double, kBudgets> kShares = {0.75, 0.15, 0.10};
// A cell slot is bought once the cheapest turret upgrade costs a quarter of it: from
// then on a new cell (and the turret for it) adds more than the upgrades would.
constexpr int kExpandAt = 4;
// What a turret at its top level, whose panel shows no price, costs to upgrade.
constexpr int kNoUpgrade = std::numeric_limits<int>::max() / 4;

std::string CellName(int cell) { return "cell " + std::to_string(cell); }

}  // namespace

// The shuffled numbers serve as ranks: between turret kinds otherwise equal, the one with the
// lower number is bought.
Shopper::Shopper(uint64_t seed) {
    std::mt19937_64 random(seed);
    std::iota(preference_.begin(), preference_.end(), 0);
    // A Fisher-Yates shuffle of its own: the library's shuffle may differ between
    // standard libraries, and the same seed must give the same player everywhere.
    for (size_t i = preference_.size() - 1; i > 0; --i) std::swap(preference_[i], preference_[random() % (i + 1)]);
}

// Learning comes first, so the panel handlers and Choose work with the prices on screen now. An
// open panel is dealt with before a new goal is chosen.
std::optional<Move> Shopper::Next(const Sight& sight) {
    Learn(sight);
    if (sight.purchaseShown) return OnPurchasePanel(sight);
    if (sight.sellConfirmShown) return Click(paths::kSellCancel, "keep the turret");
    if (sight.infoShown) return OnInfoPanel(sight);
    if (!sight.menu.page.empty()) return OnMenu(sight);
    // With no panel open, an earlier goal is over, bought or not, and the choice starts afresh.
    intent_.reset();
    std::optional<Goal> goal = Choose(sight);
    // A known price out of reach means saving up: no move until the coins are there. An unknown
    // price passes, so that the panel gets opened and read.
    if (!goal || (goal->price && sight.coins < *goal->price)) return std::nullopt;
    intent_ = goal;
    paid_ = false;
    return Open(*goal);
}

// ---- panels ---------------------------------------------------------------------------

void Shopper::Learn(const Sight& sight) {
    // A price that is not shown leaves the last one seen in place.
    for (size_t k = 0; k < sight.purchasePrices.size(); ++k)
        if (sight.purchasePrices[k]) turretPrices_[k] = sight.purchasePrices[k];
    // The panel is taken to be that of the goal's cell. Prices are filed by kind and level, so one
    // look serves all turrets alike in both; a panel without a price is filed as kNoUpgrade, which
    // keeps it apart from one not yet seen.
    if (sight.infoShown && intent_ && intent_->item == Item::Upgrade) {
        const CellSight& cell = sight.cells[static_cast<size_t>(intent_->cell)];
        upgradePrices_[{cell.kind, cell.level}] = sight.upgradePrice.value_or(kNoUpgrade);
    }
    // Kept whole, because CastleGoal and TurretGoal read it after the menu has closed.
    if (sight.menu.page == kCastlePage) {
        castlePage_ = sight.menu;
        castleSeen_ = true;
    }
    if (sight.menu.page == kSpellsPage) spellPrices_ = sight.menu.spellPrices;
}

// Buys at most once per opening: Pay sets paid_, so the next call falls through to closing. Kinds
// count from 1, the price array from 0.
std::optional<Move> Shopper::OnPurchasePanel(const Sight& sight) {
    if (intent_ && intent_->item == Item::NewTurret && !paid_) {
        std::optional<int> price = sight.purchasePrices[static_cast<size_t>(intent_->kind - 1)];
        if (price && sight.coins >= *price)
            return Pay(*intent_, *price, paths::Buy(intent_->kind),
                       "buy turret " + std::to_string(intent_->kind) + " for " + CellName(intent_->cell));
    }
    intent_.reset();
    return Click(paths::kPurchaseClose, "close the purchase panel");
}

// One level per opening, at the price now on the panel rather than the one remembered.
std::optional<Move> Shopper::OnInfoPanel(const Sight& sight) {
    if (intent_ && intent_->item == Item::Upgrade && !paid_ && sight.upgradePrice &&
        sight.coins >= *sight.upgradePrice)
        return Pay(*intent_, *sight.upgradePrice, paths::kUpgrade, "upgrade the turret on " + CellName(intent_->cell));
    intent_.reset();
    return Click(paths::kInfoClose, "close the turret panel");
}

std::optional<Move> Shopper::OnMenu(const Sight& sight) {
    // The goal survives a turn of the page: the next call finds the right page, with its price,
    // and pays there. A missing or too high price closes the menu instead.
    if (intent_ && InMenu(intent_->item) && !paid_) {
        bool spells = intent_->item == Item::SpellLevel;
        if (sight.menu.page != (spells ? kSpellsPage : kCastlePage))
            return Click(spells ? paths::kSpellsTab : paths::kCastleTab, "turn to the page");
        std::optional<int> price = MenuPrice(*intent_, sight.menu);
        if (price && sight.coins >= *price) {
            std::string path = MenuBuyPath(*intent_);
            // Named by its place in the page's box: "Slots/Buy", "Card2/Buy".
            const std::string box = widgets::Under(widgets::main_menu::kBox, "");
            return Pay(*intent_, *price, path, "buy " + path.substr(path.rfind(box) + box.size()));
        }
    }
    intent_.reset();
    return Click(paths::MenuClose(sight.menu.page), "close the menu");
}

bool Shopper::InMenu(Item item) { return item != Item::NewTurret && item != Item::Upgrade; }

// Expects an item for which InMenu holds; the default case is then the spell level.
std::string Shopper::MenuBuyPath(const Goal& goal) {
    switch (goal.item) {
        case Item::Slot: return paths::CastleBuy(castle::kSlotsRow);
        case Item::Walls: return paths::CastleBuy(castle::kHitPointsRow);
        case Item::EnergyStore: return paths::CastleBuy(castle::kEnergyRow);
        case Item::Tier: return paths::CastleBuy(castle::kTier);
        default: return paths::SpellCardBuy(goal.spell);
    }
}

std::optional<int> Shopper::MenuPrice(const Goal& goal, const MenuSight& menu) const {
    switch (goal.item) {
        case Item::Slot: return menu.slotsPrice;
        case Item::Walls: return menu.wallsPrice;
        case Item::EnergyStore: return menu.energyPrice;
        case Item::Tier: return menu.tierPrice;
        case Item::SpellLevel: return menu.spellPrices[static_cast<size_t>(goal.spell)];
        default: return std::nullopt;
    }
}

Move Shopper::Open(const Goal& goal) {
    switch (goal.item) {
        case Item::NewTurret: return Click(paths::Cell(goal.cell), "open the purchase panel of " + CellName(goal.cell));
        case Item::Upgrade:
            return Click(paths::CardBadge(goal.cell, goal.kind), "open the panel of the turret on " + CellName(goal.cell));
        default: return Click(paths::kMenuButton, "open the menu");
    }
}

// Books the coins as the click is made, at the price read from the panel. Setting paid_ keeps the
// next call from buying again while the panel is still open.
Move Shopper::Pay(const Goal& goal, int price, std::string_view path, std::string what) {
    spending_.coins[static_cast<size_t>(goal.budget)] += price;
    ++spending_.purchases;
    paid_ = true;
    return Click(path, std::move(what));
}

// ---- what to save up for --------------------------------------------------------------

std::optional<Shopper::Goal> Shopper::Choose(const Sight& sight) {
    std::vector<Goal> options;
    if (std::optional<Goal> turret = TurretGoal(sight)) options.push_back(*turret);
    // The castle and spell goals are added unconditionally, so the list is not empty and best can
    // be dereferenced below.
    options.push_back(CastleGoal());
    options.push_back(SpellGoal());
    // The budget's total after the purchase, scaled by its share; the lowest wins. With 600 spent
    // on turrets and a price of 150 it is 750 / 0.75 = 1000; with 90 on the castle and a price of
    // 30 it is 120 / 0.15 = 800, so the castle goes first. An unknown price counts as 0, and a tie
    // goes to the earlier option.
    auto behind = [this](const Goal& goal) {
        auto budget = static_cast<size_t>(goal.budget);
        return (static_cast<double>(spending_.coins[budget]) + goal.price.value_or(0)) / kShares[budget];
    };
    auto best = std::min_element(options.begin(), options.end(),
                                 [&](const Goal& a, const Goal& b) { return behind(a) < behind(b); });
    // kNoUpgrade marks a turret at its top level and is no real price, so there is nothing to save
    // for.
    if (best->price && *best->price >= kNoUpgrade) return std::nullopt;
    return *best;
}

// A free cell is filled first. Otherwise the choice is between a new slot and an upgrade of the
// lowest-level turret, the first such cell on a tie.
std::optional<Shopper::Goal> Shopper::TurretGoal(const Sight& sight) {
    int unlocked = 0, freeCell = -1, lowest = -1;
    for (int cell = 0; cell < kCells; ++cell) {
        const CellSight& seen = sight.cells[static_cast<size_t>(cell)];
        if (!seen.unlocked) continue;
        ++unlocked;
        if (seen.kind == 0 && freeCell < 0) freeCell = cell;
        if (seen.kind != 0 && (lowest < 0 || seen.level < sight.cells[static_cast<size_t>(lowest)].level)) lowest = cell;
    }
    if (freeCell >= 0) {
        int kind = KindToBuy(sight);
        return Goal{Item::NewTurret, Budget::Turrets, freeCell, kind, 0, turretPrices_[static_cast<size_t>(kind - 1)]};
    }
    if (lowest < 0) return std::nullopt;
    const CellSight& turret = sight.cells[static_cast<size_t>(lowest)];
    auto known = upgradePrices_.find({turret.kind, turret.level});
    std::optional<int> upgrade = known == upgradePrices_.end() ? std::nullopt : std::optional<int>(known->second);
    // Needs both prices: until the castle page and this upgrade have been seen, the upgrade is the
    // goal. At an upgrade price of 500 a slot costing 2000 is bought, at 499 it is not. With
    // kNoUpgrade the product still fits an int, and the slot wins at nearly any price.
    if (castleSeen_ && unlocked < kCells && castlePage_.slotsPrice && upgrade &&
        *castlePage_.slotsPrice <= kExpandAt * static_cast<long>(*upgrade))
        return Goal{Item::Slot, Budget::Turrets, 0, 0, 0, castlePage_.slotsPrice};
    return Goal{Item::Upgrade, Budget::Turrets, lowest, turret.kind, 0, upgrade};
}

// The tier once its requirements are met, else the walls, with one energy level for
// every two of the walls.
Shopper::Goal Shopper::CastleGoal() const {
    Goal goal{Item::Walls, Budget::Castle, 0, 0, 0, std::nullopt};
    // Without a price the goal leads to the castle page, where Learn reads it.
    if (!castleSeen_) return goal;
    const MenuSight& page = castlePage_;
    const std::vector<int>& needs = page.tierNeeds;
    // The needs come in the order slots, walls, energy; the size is checked before they are
    // indexed.
    if (page.tierPrice && needs.size() == 3 && page.slotsLevel >= needs[0] && page.wallsLevel >= needs[1] &&
        page.energyLevel >= needs[2]) {
        goal.item = Item::Tier;
        goal.price = page.tierPrice;
    } else if (page.wallsLevel >= 2 * page.energyLevel && page.energyPrice) {
        // Walls 4 and energy 2 make energy next; at walls 5 and energy 3 it is the walls' turn,
        // since 5 is below 6.
        goal.item = Item::EnergyStore;
        goal.price = page.energyPrice;
    } else {
        goal.price = page.wallsPrice;
    }
    return goal;
}

// The cheapest spell level; a card not seen yet first.
Shopper::Goal Shopper::SpellGoal() const {
    Goal goal{Item::SpellLevel, Budget::Spells, 0, 0, 0, std::nullopt};
    for (int spell = 0; spell < kSpells; ++spell) {
        const std::optional<int>& price = spellPrices_[static_cast<size_t>(spell)];
        // Returned without a price, so that the spells page gets opened and its prices learned.
        if (!price) return Goal{Item::SpellLevel, Budget::Spells, 0, 0, spell, std::nullopt};
        if (!goal.price || *price < *goal.price) {
            goal.spell = spell;
            goal.price = price;
        }
    }
    return goal;
}

// Of the kinds the player owns fewest of on its cells, the cheapest it has seen (a
// price not seen yet counts as nothing); ties go by the player's own seeded order.
int Shopper::KindToBuy(const Sight& sight) const {
    std::array<int, kTurretKinds> owned{};
    for (const CellSight& cell : sight.cells)
        if (cell.kind >= 1 && cell.kind <= kTurretKinds) ++owned[static_cast<size_t>(cell.kind - 1)];
    // Compared from left to right. If kinds 2 and 3 are both unowned and cost 300 and 200, kind 3
    // wins; the preference numbers all differ, so no tie is left.
    auto rank = [&](int kind) {
        auto k = static_cast<size_t>(kind - 1);
        return std::tuple(owned[k], turretPrices_[k].value_or(0), preference_[k]);
    };
    int best = 1;
    for (int kind = 2; kind <= kTurretKinds; ++kind)
        if (rank(kind) < rank(best)) best = kind;
    return best;
}

}  // namespace autoplay
