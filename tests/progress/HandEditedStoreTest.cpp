// A battle on a store edited by hand (or grown by a very long game) to values at the
// int limits: each case seeds the store, does what a player does (a card or row bought
// in the menu, a spell pressed on the bar, a coin collected) and ends in exact coins,
// energy and levels. Prices and costs past the int range are refused as too dear,
// amounts stop at the int limits, and nothing is written back to mend the store.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ostream>
#include <string>

#include "../ui/upgrade_scene.h"
#include "battle/EnemyManager.h"
#include "enemies/CoinEff.h"
#include "names/SpellBarWidgets.h"
#include "platform/Template.h"
#include "spells/Magic4.h"

namespace upgrade_test {
namespace {

namespace main_menu = widgets::main_menu;
namespace castle = widgets::main_menu::castle;
using widgets::Under;

// Texts a case reads afterwards: one on the castle or spell page (the page's name, then
// the path below the page), or one on the screen (its path from the root).
std::string CastleText(std::string_view inBox) { return Under(Under(main_menu::kCastlePage, main_menu::kBox), inBox); }
std::string CardText(int card, std::string_view part) {
    return Under(Under(main_menu::kSpellsPage, main_menu::kBox), main_menu::spells::CardPartIn(card, part));
}
std::string SpellCostText(int spell) {
    return Under(widgets::spell_bar::ButtonPath(spell), widgets::spell_bar::kExpendIn);
}
const std::string kCardPrice = Under(main_menu::kBuy, main_menu::kPrice);

enum class Act {
    None,
    BuyMeteorCard,
    BuyHitPointRow,
    BuyEnergyRow,
    ClickBoost,
    ClickHeal,
    PressMeteor,
    PressFrost,
    CollectCoin
};

struct Case {
    const char* name;
    StoreValues store;
    Act act;
    int coins;
    int energy;
    // A level the case is about, as the store holds it afterwards.
    const char* levelKey;
    int level;
    // What the player is told on the message panel or the spells' tip line ("" for nothing).
    const char* told = "";
    // A text and what it shows afterwards (none when `path` is empty): a path in the
    // castle or spell page ("Castle/...", "Magic/..."), shown or not, or from the root.
    std::string path = "";
    const char* shows = "";
    // One more stored value afterwards.
    const char* otherKey = "";
    int other = 0;
};

// In the test log a case shows the store it seeds ("Magic3LV=2236963 Coin=0").
void PrintTo(const Case& c, std::ostream* out) {
    const char* gap = "";
    for (const auto& [key, value] : c.store) {
        *out << gap << key << "=" << value;
        gap = " ";
    }
}

constexpr int kMax = INT_MAX;
constexpr const char* kShort = "Short Coins";
constexpr const char* kMpLow = "MP Low";

// The levels where a price or a cost first passes INT_MAX:
// trunc(L × 1.2 × 800), L × 800 + 1260, L × 500 + 1000, 2L + 48, 5L + 95, 8L + 72, 5L + 55.
const Case kCases[] = {
    {"MeteorPricePastTheIntRangeIsTooDear",
     {{"Magic3LV", 2236963}, {"Coin", 0}},
     Act::BuyMeteorCard,
     0,
     100,
     "Magic3LV",
     2236963,
     kShort,
     CardText(3, kCardPrice),
     "2147484480"},
    {"MeteorPriceJustInsideTheIntRangeIsPaid",
     {{"Magic3LV", 2236962}, {"Coin", kMax}},
     Act::BuyMeteorCard,
     kMax - 2147483520,
     100,
     "Magic3LV",
     2236963},
    {"EnergyRowPricePastTheIntRangeIsTooDear",
     {{"MFLV", 2684353}, {"MFLVNum", 300}, {"Coin", 1000}},
     Act::BuyEnergyRow,
     1000,
     100,
     "MFLV",
     2684353,
     kShort,
     CastleText(castle::RowPriceIn(castle::kEnergyRow)),
     "2147483660",
     "MFLVNum",
     300},
    {"HitPointRowPricePastTheIntRangeIsTooDearEvenForAFullPurse",
     {{"MyHPLV", 4294966}, {"MyHP", 5000}, {"Coin", kMax}},
     Act::BuyHitPointRow,
     kMax,
     100,
     "MyHPLV",
     4294966,
     kShort,
     CastleText(castle::RowPriceIn(castle::kHitPointsRow)),
     "2147484000",
     "MyHP",
     5000},
    {"HitPointsBoughtNearTheIntMaximumStopAtIt",
     {{"MyHP", kMax - 10}, {"Coin", 1500}},
     Act::BuyHitPointRow,
     0,
     100,
     "MyHPLV",
     2,
     "",
     "",
     "",
     "MyHP",
     kMax},
    {"BoostCostPastTheIntRangeIsNeverPaid",
     {{"Magic1LV", 1073741800}},
     Act::ClickBoost,
     0,
     100,
     "Magic1LV",
     1073741800,
     kMpLow,
     SpellCostText(1),
     "2147483648"},
    {"HealCostPastTheIntRangeIsNeverPaid",
     {{"Magic2LV", 429496711}},
     Act::ClickHeal,
     0,
     100,
     "Magic2LV",
     429496711,
     kMpLow},
    {"MeteorCostPastTheIntRangeIsNeverPaid",
     {{"Magic3LV", 268435447}},
     Act::PressMeteor,
     0,
     100,
     "Magic3LV",
     268435447,
     kMpLow,
     CardText(3, main_menu::spells::kEffect),
     "Harm 2147483647"},
    {"FrostCostPastTheIntRangeIsNeverPaid",
     {{"Magic4LV", 429496719}},
     Act::PressFrost,
     0,
     100,
     "Magic4LV",
     429496719,
     kMpLow},
    {"AFrostLevelBelowZeroStrikesForNothingRatherThanHealing",
     {{"Magic4LV", -5}},
     Act::None,
     0,
     100,
     "Magic4LV",
     -5,
     "",
     CardText(4, main_menu::spells::kEffect),
     "Harm 0"},
    {"ACoinCollectedByAFullPurseKeepsItFull", {{"Coin", kMax - 3}}, Act::CollectCoin, kMax, 100, "Coin", kMax},
    {"ANegativeCellCountIsReadAsFourAndKept",
     {{"TurretNums", -5}},
     Act::None,
     0,
     100,
     "TurretNums",
     -5,
     "",
     CastleText(castle::RowPriceIn(castle::kSlotsRow)),
     "1000"},
};

class HandEditedStoreTest : public UpgradeScene {
protected:
    void Do(Act act) {
        switch (act) {
            case Act::None:
                break;
            case Act::BuyMeteorCard:
                Buy(main_menu::kSpellsTab, main_menu::spells::CardBuyPath(3));
                break;
            case Act::BuyHitPointRow:
                Buy(main_menu::kCastleTab, CastleButton(castle::kHitPointsRow));
                break;
            case Act::BuyEnergyRow:
                Buy(main_menu::kCastleTab, CastleButton(castle::kEnergyRow));
                break;
            case Act::ClickBoost:
                Click(widgets::spell_bar::ButtonPath(1));
                break;
            case Act::ClickHeal:
                Click(widgets::spell_bar::ButtonPath(2));
                break;
            case Act::PressMeteor:
                Click(widgets::spell_bar::ButtonPath(3));
                break;
            case Act::PressFrost:
                Click(widgets::spell_bar::ButtonPath(4));
                break;
            case Act::CollectCoin:
                CollectCoin();
                break;
        }
    }
    // The buy button of a castle row, from the root.
    static std::string CastleButton(std::string_view row) { return Under(castle::kBoxPath, castle::RowBuyIn(row)); }
    void Buy(std::string_view tab, const std::string& button) {
        OpenTab(tab);
        Click(button);
    }
    // A coin worth 10 dropped in front of the camera, followed until it has paid.
    void CollectCoin() {
        ASSERT_NE(EnemyManager::_Instance.get(), nullptr);
        EnemyManager::_Instance->Coin = 10;
        GameObject* counter = GameObject::Find("Main Camera/Main Camera/Coin");
        ASSERT_NE(counter, nullptr);
        GameObject& coin = Instantiate(
            TemplateRef::Make("Coin", [](GameObject& root) { root.AddComponent<CoinEff>(); }),
            counter->transform().position() + glm::vec3(0.0f, 0.0f, 3.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        ObjectRef flying = &coin;
        for (int frame = 0; frame < 600 && flying; ++frame) Frame();
        ASSERT_FALSE(flying) << "the coin never reached its counter";
    }
    std::string Shown(const std::string& path) const {
        for (const auto& [page, panel] :
             {std::pair{main_menu::kCastlePage, &ui->Castle}, std::pair{main_menu::kSpellsPage, &ui->Magic}}) {
            const std::string prefix = std::string(page) + "/";
            if (path.starts_with(prefix)) return TextOf(PartOf(*panel, path.substr(prefix.size())), path);
        }
        return TextAt(path);
    }
    // The tip line of the spells, "" while it is hidden.
    static std::string Tip() {
        GameObject* line = GameObject::Find(Under(widgets::kCanvas, widgets::canvas::kSpellTips));
        Text* text = line ? line->GetComponent<Text>() : nullptr;
        return text && text->enabled() ? text->text : "";
    }
    int Warnings(const std::string& about) {
        const auto& lines = engine.log().lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const LogLine& line) {
            return line.level == LogLevel::Warning && line.text.find(about) != std::string::npos;
        }));
    }
};

class HandEditedStoreTableTest : public HandEditedStoreTest, public ::testing::WithParamInterface<Case> {};

TEST_P(HandEditedStoreTableTest, EndsInExactCoinsEnergyAndLevel) {
    const Case& c = GetParam();
    StoreValues store = {{"Energy", 100}};
    store.insert(store.end(), c.store.begin(), c.store.end());
    Open(store);
    Do(c.act);
    EXPECT_EQ(prefs::Coin.Get(), c.coins);
    EXPECT_EQ(prefs::Energy.Get(), c.energy);
    EXPECT_EQ(PlayerPrefs::GetInt(c.levelKey), c.level) << c.levelKey;
    std::string told = Message().empty() ? Tip() : Message();
    EXPECT_EQ(told, c.told);
    if (!c.path.empty()) {
        EXPECT_EQ(Shown(c.path), c.shows) << c.path;
    }
    if (*c.otherKey) {
        EXPECT_EQ(PlayerPrefs::GetInt(c.otherKey), c.other) << c.otherKey;
    }
}

INSTANTIATE_TEST_SUITE_P(AtTheIntLimits, HandEditedStoreTableTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The negative cell count is told once, however often the slot row reads it.
TEST_F(HandEditedStoreTest, ANegativeCellCountIsWarnedAboutOnceByName) {
    Open({{"TurretNums", -5}, {"Coin", 0}});
    EXPECT_EQ(Castle(castle::RowLevelIn(castle::kSlotsRow)), "lv1");
    Buy(main_menu::kCastleTab, CastleButton(castle::kSlotsRow));
    EXPECT_EQ(Warnings("'TurretNums'"), 1);
    EXPECT_EQ(prefs::TurretNums.Get(), -5);
}

}  // namespace
}  // namespace upgrade_test
