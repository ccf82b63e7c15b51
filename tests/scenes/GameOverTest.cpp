// The game-over panel that explains: what hurt the castle, by enemy kind (the real enemies
// of the battle hitting it with blows and arrows), the level and castle the next battle
// starts with, and the panels and presses left under it when it opens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "battle/CastleDamage.h"
#include "battle/EnemyManager.h"
#include "battle/My.h"
#include "battle_screen.h"
#include "enemies/EnemyBullets.h"
#include "names/EndPanelWidgets.h"
#include "names/PurchaseWidgets.h"
#include "names/ReinforceWidgets.h"
#include "names/SettingsWidgets.h"
#include "names/ShopBarWidgets.h"
#include "names/SummaryWidgets.h"
#include "platform/Template.h"
#include "platform/ui/Image.h"
#include "scenes/panels/Summary.h"
#include "spells/Magic3.h"
#include "spells/Magic3Plan.h"

namespace battle_screen {
namespace {

using upgrade_test::StoreValues;

// Kind indexes of the spawner's order.
constexpr int kGrunt = 0;   // "A": blows only
constexpr int kArcher = 2;  // "C": a skill shot (an arrow) on every attack

// ---- the share's arithmetic ---------------------------------------------------------

struct Hit {
    Attacker who;
    double damage;
};
// A line as expected: kind, boss, the others' line, percent.
using Line = std::tuple<int, bool, bool, int>;

std::vector<Line> LinesOf(const std::vector<Hit>& hits) {
    CastleDamage damage;
    for (const Hit& hit : hits) {
        CastleDamage::Hitter hitter(damage, hit.who);
        damage.Book(hit.damage);
    }
    std::vector<Line> lines;
    for (const CastleDamage::Share& share : damage.Shares(3))
        lines.emplace_back(share.who.kind, share.who.boss, share.others, share.percent);
    return lines;
}

TEST(CastleDamageShares, TopThreeKindsThenTheOthersInWholePercentsThatAddUpToAHundred) {
    const Attacker grunt{kGrunt, false}, bossGrunt{kGrunt, true}, archer{kArcher, false}, brute{3, false},
        ogre{17, false}, unknown{};
    struct Case {
        const char* what;
        std::vector<Hit> hits;
        std::vector<Line> lines;
    };
    const std::vector<Case> cases = {
        {"nothing hurt the castle", {}, {}},
        {"a heal books nothing", {{grunt, -50.0}, {grunt, 0.0}}, {}},
        {"one kind", {{archer, 13.0}, {archer, 13.0}}, {{kArcher, false, false, 100}}},
        {"most first, the rest summed",
         {{brute, 6.0}, {grunt, 30.0}, {ogre, 4.0}, {archer, 40.0}, {bossGrunt, 20.0}},
         {{kArcher, false, false, 40}, {kGrunt, false, false, 30}, {kGrunt, true, false, 20}, {-1, false, true, 10}}},
        {"rounding gives the spare points to the largest remainders",
         {{grunt, 1.0}, {archer, 1.0}, {brute, 1.0}},
         {{kGrunt, false, false, 34}, {kArcher, false, false, 33}, {3, false, false, 33}}},
        {"hits of unknown origin are others even with room for more kinds",
         {{grunt, 50.0}, {unknown, 50.0}},
         {{kGrunt, false, false, 50}, {-1, false, true, 50}}},
        {"a boss version is a kind of its own",
         {{bossGrunt, 75.0}, {grunt, 25.0}},
         {{kGrunt, true, false, 75}, {kGrunt, false, false, 25}}},
    };
    for (const Case& c : cases) EXPECT_EQ(LinesOf(c.hits), c.lines) << c.what;
}

TEST(CastleDamageShares, AHitterHoldsOnlyForItsCallAndNestsBack) {
    CastleDamage damage;
    {
        CastleDamage::Hitter outer(damage, {kGrunt, false});
        {
            CastleDamage::Hitter inner(damage, {kArcher, true});
            damage.Book(5.0);
        }
        damage.Book(7.0);
    }
    damage.Book(11.0);
    EXPECT_EQ(damage.Of({kArcher, true}), 5.0);
    EXPECT_EQ(damage.Of({kGrunt, false}), 7.0);
    EXPECT_EQ(damage.Of({}), 11.0);
    EXPECT_EQ(damage.total(), 23.0);
}

TEST(CastleDamageShares, LinesAreNamedInBothLanguages) {
    auto name = [](Attacker who, bool others, bool chinese) {
        return ShareName({who, others, 1.0, 100}, chinese);
    };
    EXPECT_EQ(name({kArcher, false}, false, false), "Archer");
    EXPECT_EQ(name({kArcher, false}, false, true), "弓箭手");
    EXPECT_EQ(name({20, true}, false, false), "Boss Juggernaut");
    EXPECT_EQ(name({kGrunt, true}, false, true), "首领杂兵");
    EXPECT_EQ(name({}, true, false), "Others");
    EXPECT_EQ(name({}, true, true), "其他");
}

// ---- the battle scene ---------------------------------------------------------------

class GameOverTest : public BattleScreen {
protected:
    // A battle whose castle has `hp` hit points and whose spawner releases nothing, so
    // only the enemies a test places hit the castle.
    void OpenQuiet(int hp, const StoreValues& more = {}) {
        StoreValues values = {{"MyHP", hp}, {"BigCB", 0}};
        values.insert(values.end(), more.begin(), more.end());
        Open(values);
        EnemyManager::_Instance->SetEnabled(false);
    }
    static My& Castle() { return *My::_Instance.get(); }
    // A copy of the ordinary or boss template of `kind`, `distance` units in front of the castle.
    static GameObject& Place(int kind, bool boss, float distance) {
        const EnemyManager& spawner = *EnemyManager::_Instance.get();
        const TemplateRef& tmpl = (boss ? spawner.GameBoosArr : spawner.GameArr)[static_cast<size_t>(kind)];
        glm::vec3 at = Castle().transform().position() + glm::vec3(0.0f, 0.0f, -distance);
        return Instantiate(tmpl, at, glm::quat(1, 0, 0, 0));
    }
    // Frames until `done` (at most a minute of game time); false when it never came.
    template <class Done>
    bool FramesUntil(Done done) {
        for (int n = 0; n < 60 * 60; ++n) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    bool WaitForThePanel() {
        return FramesUntil([&] { return ui->Over->activeSelf(); });
    }
    static std::string Part(int line, std::string_view part) {
        return TextAt(widgets::damage::PartPath(line, part));
    }
    static bool LineShown(int line) { return Shown(widgets::Under(widgets::over::kDamagePath, widgets::damage::Line(line))); }
};

// A Grunt's blows take 30 of the castle's 100 hit points; an Archer's arrows (13 each)
// the other 70, the last one's overkill left out, and an arrow that lands after its
// archer is gone still counts for the archers.
TEST_F(GameOverTest, TheShareOfABlowingAndAShootingKindIsWhatEachTookFromTheCastle) {
    OpenQuiet(100);
    GameObject* grunt = &Place(kGrunt, false, 9.0f);
    ASSERT_TRUE(FramesUntil([&] { return Castle().hp <= 70.0f; }));
    Destroy(grunt);
    EXPECT_EQ(Castle().hp, 70.0f) << "three blows of 10";

    GameObject* archer = &Place(kArcher, false, 10.0f);
    ASSERT_TRUE(FramesUntil([] { return GameObject::Find("Arrow") != nullptr; }));
    Destroy(archer);
    ASSERT_TRUE(FramesUntil([&] { return Castle().hp < 70.0f; })) << "the arrow in flight lands";
    EXPECT_EQ(Castle().hp, 57.0f);
    EXPECT_EQ(Castle().damageTaken().Of({kArcher, false}), 13.0);

    Place(kArcher, false, 10.0f);
    ASSERT_TRUE(WaitForThePanel());
    const CastleDamage& taken = Castle().damageTaken();
    EXPECT_EQ(taken.Of({kGrunt, false}), 30.0);
    EXPECT_EQ(taken.Of({kArcher, false}), 70.0);
    EXPECT_EQ(taken.total(), 100.0);

    EXPECT_EQ(TextAt(widgets::damage::kTitlePath), "Castle damage");
    EXPECT_EQ(Part(1, widgets::damage::kName), "Archer");
    EXPECT_EQ(Part(1, widgets::damage::kShare), "70%");
    EXPECT_EQ(Part(2, widgets::damage::kName), "Grunt");
    EXPECT_EQ(Part(2, widgets::damage::kShare), "30%");
    EXPECT_FALSE(LineShown(3));
    EXPECT_FALSE(LineShown(4));
    EXPECT_FALSE(Shown(widgets::damage::kNonePath));
    GameObject& bar = Find(widgets::Under(widgets::damage::PartPath(1, widgets::damage::kBar), widgets::damage::kBar));
    EXPECT_FLOAT_EQ(find_widget::Part<Image>(bar).fillAmount(), 0.7f);
}

TEST_F(GameOverTest, ABossIsNamedAsTheBossOfItsKindInBothLanguages) {
    OpenQuiet(100);
    Place(kGrunt, true, 9.0f);
    ASSERT_TRUE(WaitForThePanel());
    EXPECT_EQ(Part(1, widgets::damage::kName), "Boss Grunt");
    EXPECT_EQ(Part(1, widgets::damage::kShare), "100%");

    engine.store().settings().SetString("language", "zh");
    ui->Over->SetActive(false);
    ui->Over->SetActive(true);
    Frame();
    EXPECT_EQ(Part(1, widgets::damage::kName), "首领杂兵");
    EXPECT_EQ(TextAt(widgets::damage::kTitlePath), "城堡所受伤害");
}

// Every template the spawner releases is known as its own kind, the boss versions as bosses,
// and a projectile as the kind of the enemy that fired it.
TEST_F(GameOverTest, EveryEnemyTemplateIsKnownByItsKindAndItsShotsByTheirThrower) {
    OpenQuiet(100);
    for (int kind = 0; kind < EnemyManager::kEnemyKinds; ++kind) {
        for (bool boss : {false, true}) {
            GameObject& enemy = Place(kind, boss, 30.0f);
            EXPECT_EQ(castle_damage::AttackerOf(enemy), (Attacker{kind, boss})) << enemy.name();
            GameObject& shot = GameObject::Create("Shot");
            castle_damage::SignShot(shot, enemy);
            EXPECT_EQ(castle_damage::AttackerOf(shot), (Attacker{kind, boss})) << enemy.name();
            Destroy(&enemy);
            Destroy(&shot);
        }
        Frame();
    }
    EXPECT_FALSE(castle_damage::AttackerOf(Castle().gameObject()).known());
    ui->Over->SetActive(true);
    EXPECT_TRUE(Shown(widgets::damage::kNonePath)) << "nothing hurt the castle";
    EXPECT_FALSE(LineShown(1));
}

// The panel tells the level and castle the countdown's new battle really starts with:
// the stored level, or after the tutorial's showcase battle (whose stock the next
// battle's bootstrap wipes) the first level and a castle of the default keys.
TEST_F(GameOverTest, TheNextBattleStartsAtTheLevelAndWithTheCastleThePanelSays) {
    struct Case {
        const char* what;
        int storedInit;
        std::string level;
        std::string castle;
        int levelPlayed;
        float castleHp;
    };
    const std::vector<Case> cases = {
        {"a returning player's battle", prefs::kInitNormal, "The next battle starts at level 7",
         "The castle comes back whole: 208 hit points", 7, 208.0f},
        {"the tutorial's showcase battle", prefs::kInitTutorial, "The next battle starts at level 1",
         "The castle comes back whole: 5050 hit points", 1, 5050.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenQuiet(200, {{"Leve", 7}, {"BigCB", 4}});
        prefs::Init.Set(c.storedInit);
        Castle().TakeDamage(1000.0f);
        ASSERT_TRUE(WaitForThePanel());
        EXPECT_EQ(TextAt(widgets::over::kNextLevelPath), c.level);
        EXPECT_EQ(TextAt(widgets::over::kNextCastlePath), c.castle);
        ASSERT_TRUE(FramesUntil([&] { return !My::_Instance || My::_Instance->hp > 0.0f; })) << "the countdown ran out";
        Frame();
        EXPECT_EQ(EnemyManager::_Instance->LeveNum, c.levelPlayed);
        EXPECT_EQ(Castle().hp, c.castleHp);
    }
}

TEST_F(GameOverTest, TheRestartLinesReadInChinese) {
    OpenQuiet(100, {{"Leve", 13}});
    engine.store().settings().SetString("language", "zh");
    Castle().TakeDamage(1000.0f);
    ASSERT_TRUE(WaitForThePanel());
    Frame();
    EXPECT_EQ(TextAt(widgets::over::kNextLevelPath), "下一场战斗从第13关开始");
    EXPECT_EQ(TextAt(widgets::over::kNextCastlePath), "城堡完好如初：100点生命");
    EXPECT_EQ(Part(1, widgets::damage::kName), "其他") << "a blow of no enemy";
    EXPECT_EQ(Part(1, widgets::damage::kShare), "100%");
}

// ---- what the panel closes under it -------------------------------------------------

class UnderTheGameOverTest : public GameOverTest {
protected:
    UnderTheGameOverTest() {
        // The player's choice to let the battle run on under the Upgrades menu and the
        // settings: only then can the castle fall while they are open.
        engine.store().settings().SetInt("menu_hold", 0);
        PlayerPrefs::SetString("T1", "1");
        PlayerPrefs::SetInt("T1Name", 1);
        OpenQuiet(100);
    }
    void Fall() {
        Castle().TakeDamage(1000.0f);
        ASSERT_TRUE(WaitForThePanel());
    }
    bool FieldHasAttention() const { return AndroidTouch::_Instance->UIBool; }
    static GameObject& FirstCard() { return Find(widgets::card::InSlot(widgets::shop_bar::CellSlotPath(0), 1)); }
};

TEST_F(UnderTheGameOverTest, EveryPanelOpenUnderItClosesTheWayItsButtonClosesIt) {
    struct Case {
        const char* what;
        std::function<void()> open;
        // The panels it opened, in the battle of the case.
        std::function<std::vector<GameObject*>()> panels;
    };
    const std::vector<Case> cases = {
        {"the purchase panel", [&] { Click(widgets::shop_bar::CellSlotPath(1)); },
         [&] { return std::vector<GameObject*>{ui->Purchase.get()}; }},
        {"the Upgrades menu", [&] { Click(widgets::canvas::kMenuButtonPath); },
         [&] { return std::vector<GameObject*>{&ui->Main->gameObject()}; }},
        {"the turret panel and its sale question",
         [&] {
             Click(widgets::card::BadgeInSlot(widgets::shop_bar::CellSlotPath(0), 1));
             Click(widgets::reinforce::kSellPath);
         },
         [&] {
             return std::vector<GameObject*>{ui->Reinforce.get(), PartOf(ui->Reinforce, widgets::reinforce::kSellConfirm)};
         }},
        {"the settings", [&] { Escape(); },
         [] { return std::vector<GameObject*>{GameObject::Find(widgets::settings::kPanelPath)}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        const std::vector<GameObject*> panels = c.panels();
        for (GameObject* panel : panels) ASSERT_TRUE(panel && panel->activeSelf());
        Fall();
        for (GameObject* panel : panels) EXPECT_FALSE(panel->activeSelf());
        EXPECT_FALSE(FieldHasAttention()) << "the fallen castle keeps the field off";
        Reload();
        EnemyManager::_Instance->SetEnabled(false);
    }
}

// The win panel opens over the battle too (the spawner's, at a block's end): what was
// open under it closes, and the field has the player's attention back for after it.
TEST_F(UnderTheGameOverTest, TheWinPanelClosesThePurchasePanelUnderItToo) {
    Click(widgets::shop_bar::CellSlotPath(1));
    ASSERT_TRUE(ui->Purchase->activeSelf());
    PartOf(ObjectRef(&ui->gameObject()), widgets::win::kPanel)->SetActive(true);
    EXPECT_FALSE(ui->Purchase->activeSelf());
    EXPECT_TRUE(FieldHasAttention());
}

TEST_F(UnderTheGameOverTest, ACardBeingDraggedGoesBackToItsSlotAndTheHeldPressMovesItNoMore) {
    const std::string placeKey = prefs::TurretKeys::PlaceKeyFor("T11");
    const int place = PlayerPrefs::GetInt(placeKey);
    GameObject& card = FirstCard();
    Transform* slot = card.transform().parent();
    glm::vec2 start = *EventSystem::WidgetCenter(card);
    mouse.Press(start);
    mouse.Move(start + glm::vec2(60.0f, 120.0f));
    mouse.Move(start + glm::vec2(80.0f, 200.0f));
    ASSERT_NE(card.transform().parent(), slot) << "the card is lifted";
    Castle().TakeDamage(1000.0f);
    for (int n = 0; n < 90 && !ui->Over->activeSelf(); ++n) mouse.Move(start + glm::vec2(80.0f, 200.0f + n));
    ASSERT_TRUE(ui->Over->activeSelf());
    EXPECT_EQ(card.transform().parent(), slot);
    glm::vec3 resting = card.transform().position();
    mouse.Move(start + glm::vec2(300.0f, 300.0f));
    EXPECT_EQ(card.transform().position(), resting);
    mouse.Release(start + glm::vec2(300.0f, 300.0f));
    EXPECT_EQ(card.transform().parent(), slot);
    EXPECT_EQ(PlayerPrefs::GetInt(placeKey), place);
}

TEST_F(UnderTheGameOverTest, AMeteorHeldForAimingLosesItsMarkerAndGivesTheEnergyBack) {
    prefs::Energy.Set(200);
    Magic3Plan& plan = *Magic3Plan::_Instance.get();
    plan.TestDown();
    ASSERT_TRUE(plan.fire) << "aiming";
    const int paid = static_cast<int>(Magic3::_Instance->Expend);
    ASSERT_EQ(prefs::Energy.Get(), 200 - paid);
    Fall();
    Frame();
    EXPECT_FALSE(plan.fire);
    EXPECT_EQ(prefs::Energy.Get(), 200);
    plan.TestUp();
    EXPECT_FALSE(Magic3::_Instance->CD_Trigger) << "nothing was cast";
}

}  // namespace
}  // namespace battle_screen
