// The castle: hit points from the store, damage and healing, its death once, the
// game-over panel after 1.1 seconds, the countdown and the reload of "Game".
#include "battle/My.h"

#include "battle/GameManager.h"
#include "battle_fixture.h"
#include "names/EndPanelWidgets.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/AndroidTouch.h"
#include "ui/UIManager.h"

using battle_test::BattleTest;

namespace {

// Builds a small battle scene around one castle and drives it by stored values, direct damage
// calls and counted steps of a quarter second. The constructor sets up the hidden game-over panel,
// and a reload of "Game" merely raises a counter. Each test writes its store values first, then
// calls MakeCastle, whose step lets the castle start and read them. Results are read from the
// castle's hit points, its bar, the log and the panel.
class CastleTest : public BattleTest {
protected:
    int gameBuilds = 0;
    GameObject* over = nullptr;
    Image* clock = nullptr;
    Text* number = nullptr;
    AndroidTouch* touch = nullptr;
    GameManager* bootstrap = nullptr;

    CastleTest() {
        // The scene builder only counts, so a reload shows up as gameBuilds going from 0 to 1
        // while this fixture's objects are built just once.
        engine.scenes().Register("Game", [this] { ++gameBuilds; });
        UseLevels({battle_test::LevelRow(1, "Level 1", 1, {})});
        bootstrap = &GameObject::Create("GameManager").AddComponent<GameManager>();
        bootstrap->DebugSwitch = true;
        touch = &GameObject::Create("Main Camera").AddComponent<AndroidTouch>();
        UIManager& ui = GameObject::Create(std::string(widgets::kCanvas)).AddComponent<UIManager>();
        over = &GameObject::Create(std::string(widgets::over::kPanel));
        GameObject::Create("Title", over);
        GameObject& clockObject = GameObject::Create(std::string(widgets::over::kClock), over);
        clock = &clockObject.AddComponent<Image>();
        number = &GameObject::Create("Number", &clockObject).AddComponent<Text>();
        over->SetActive(false);
        ui.Over = over;
    }

    // Store values must be set before this call. The health bar is attached before the step, so it
    // is already there when the castle starts.
    My& MakeCastle() {
        GameObject& castle = GameObject::Create("My");
        My& my = castle.AddComponent<My>();
        GameObject::Create("HpBar", &castle).AddComponent<Slider>().SetValue(1.0f);
        Step();
        return my;
    }

    // Compares whole lines, so "0" does not match a longer line that contains a zero.
    int Count(const std::string& text) {
        const auto& lines = engine.log().lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) { return l.text == text; }));
    }
};

TEST_F(CastleTest, HitPointsComeFromTheCastleTierAndBase) {
    struct Case {
        // -1 leaves the key unset, so the castle falls back to its default.
        int bigCB, myHP;
        float expected;
    };
    for (Case c : {Case{-1, -1, 5050.0f}, Case{4, 400000, 1.04f * 400000.0f}}) {
        // Clears the previous case's keys, which would otherwise stand in for defaults.
        PlayerPrefs::DeleteAll();
        if (c.bigCB >= 0) PlayerPrefs::SetInt("BigCB", c.bigCB);
        if (c.myHP >= 0) PlayerPrefs::SetInt("MyHP", c.myHP);
        My& castle = MakeCastle();
        EXPECT_FLOAT_EQ(castle.hp, c.expected);
        EXPECT_FLOAT_EQ(castle.totalHp, c.expected);
    }
}

TEST_F(CastleTest, DiesOnceAndIsNeitherDamagedNorHealedAfterwards) {
    PlayerPrefs::SetInt("MyHP", 50);
    PlayerPrefs::SetInt("BigCB", 0);
    My& castle = MakeCastle();
    Slider* bar = castle.GetComponentInChildren<Slider>();
    castle.TakeDamage(20.0f);
    // 50 - 20 leaves 30 of 50, a bar at 0.6.
    EXPECT_FLOAT_EQ(bar->value(), 0.6f);
    castle.TakeDamage(80.0f);
    // 30 - 80 is kept as -50: hit points are not clamped at zero, unlike the bar.
    EXPECT_FLOAT_EQ(castle.hp, -50.0f);
    EXPECT_FLOAT_EQ(bar->value(), 0.0f) << "the bar stops at its minimum";
    EXPECT_FALSE(touch->UIBool);
    castle.TakeDamage(10.0f);
    // Negative damage heals; after death it must not revive the castle.
    castle.TakeDamage(-1000.0f);
    EXPECT_FLOAT_EQ(castle.hp, -50.0f);
    EXPECT_EQ(Count("游戏结束"), 1);
    // One line for each of the two hits that counted; the two calls after death add none.
    EXPECT_EQ(Count("受伤特效"), 2);
    EXPECT_EQ(Count("0"), 1) << "the castle tier over 100, logged on start";

    // The game-over panel follows 1.1 seconds later.
    Step(4);
    // Four steps make 1.0 second, short of 1.1; the fifth reaches 1.25.
    EXPECT_FALSE(over->activeSelf());
    Step();
    EXPECT_TRUE(over->activeSelf());
}

TEST_F(CastleTest, CountdownRunsInScaledTimeAndReloadsTheBattle) {
    My& castle = MakeCastle();
    castle.TakeDamage(1e9f);
    Step(5);
    ASSERT_TRUE(over->activeSelf());
    Step();
    EXPECT_EQ(number->text, "3");
    // One step off the four-second countdown leaves 3.75, shown as the whole number 3.
    EXPECT_FLOAT_EQ(clock->fillAmount(), 3.75f / 4.0f);

    Time::SetTimeScale(0.0f);
    Step(10);
    EXPECT_EQ(number->text, "3") << "frozen with time";
    Time::SetTimeScale(1.0f);
    // Fourteen steps take 3.5 seconds from 3.75, leaving 0.25: the number reads 0, but the reload
    // waits for the next step.
    Step(14);
    EXPECT_EQ(gameBuilds, 0);
    EXPECT_EQ(number->text, "0");
    Step();
    EXPECT_EQ(gameBuilds, 1);
    EXPECT_EQ(engine.activeScene(), "Game");
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
