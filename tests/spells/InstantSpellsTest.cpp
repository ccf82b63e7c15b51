// The damage boost and the heal: the cast on click with its energy and cooldown, the
// overlay and countdown, the refusals on the tip line, the boost that restarts rather
// than stacks and reaches the turrets' damage factor, and the heal in single precision.
#include <climits>

#include "platform/Template.h"
#include "spell_scene.h"
#include "spells/Magic1.h"
#include "spells/CooldownView.h"
#include "spells/Magic2.h"

using spell_test::SpellScene;

namespace {

// Casts the two click spells in a spell scene and compares energy, castle health, overlay,
// countdown and tips with worked-out values. A test makes the spells it needs, runs one Step so
// that they start, then sets the energy and casts by a click or through SpellCast; SpeedAlter is
// called directly where the effect itself is under test. Game time moves in frames of 1/32 s, a
// fraction that floats hold exactly, so quarter seconds are whole numbers of frames and many
// results can be compared without tolerance.
class InstantSpellsTest : public SpellScene {
protected:
    // Counts the effects made since the test began, gone or not; Live counts those still there.
    int glowsMade = 0;
    int healsMade = 0;

    Magic1& MakeBoost() {
        Magic1& spell = MakeButton<Magic1>("Magic1", {900.0f, 40.0f});
        spell.GWEff = TemplateRef::Make("Glow", [this](GameObject&) { ++glowsMade; });
        return spell;
    }
    Magic2& MakeHeal() {
        Magic2& spell = MakeButton<Magic2>("Magic2", {1020.0f, 40.0f});
        spell.HPEff = TemplateRef::Make("Heal", [this](GameObject&) { ++healsMade; });
        return spell;
    }
    // Searches the scene's roots and the direct children of the castle, because the glow is made
    // as a child of the castle. Deeper descendants are not counted, nor is anything already marked
    // for destruction.
    int Live(const std::string& name) {
        int count = 0;
        for (GameObject* root : engine.roots()) count += root->name() == name && !root->destroyPending();
        GameObject& keep = castle->gameObject();
        for (int n = 0; n < keep.transform().childCount(); ++n) {
            GameObject& child = keep.transform().GetChild(n).gameObject();
            count += child.name() == name && !child.destroyPending();
        }
        return count;
    }
};

TEST_F(InstantSpellsTest, AClickPaysTheBoostAndStartsTenSecondsOfItAndThirtyOfCooldown) {
    Magic1& boost = MakeBoost();
    Step();
    SetEnergy(60);
    ClickAt(CentreOf(boost));
    EXPECT_EQ(Energy(), 10);
    EXPECT_TRUE(boost.CD_Trigger);
    EXPECT_EQ(boost.Multiplying, 30);
    EXPECT_EQ(Live("Glow"), 1) << "the glow stands at the castle, as its child";
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Xl"});
    EXPECT_TRUE(Overlay(boost).enabled());
    EXPECT_TRUE(Countdown(boost).enabled());

    // Stops a quarter second before the end, so a boost that runs short fails here and one that
    // runs long fails at the next check.
    Run(9.75f);
    EXPECT_EQ(boost.Multiplying, 30);
    Run(0.25f);
    EXPECT_EQ(boost.Multiplying, 0) << "the boost lasts 10 seconds";
    EXPECT_TRUE(boost.Setspeed);
    // The glow is looked for one frame later than the factor, so it need not vanish in the very
    // frame that ends the boost.
    Step();
    EXPECT_EQ(Live("Glow"), 0) << "the glow goes with the boost";
    EXPECT_TRUE(boost.CD_Trigger);
}

TEST_F(InstantSpellsTest, TheOverlayEmptiesWithTheTimeLeftAndHidesWhenTheCooldownEnds) {
    Magic1& boost = MakeBoost();
    Step();
    SetEnergy(100);
    boost.SpellCast();
    EXPECT_FLOAT_EQ(Overlay(boost).fillAmount(), 1.0f);
    Run(12.5f);
    // 30 - 12.5 = 17.5, which makes the overlay 17.5 / 30, about 58 % full.
    EXPECT_FLOAT_EQ(boost.m_CD_Left, 17.5f);
    EXPECT_FLOAT_EQ(Overlay(boost).fillAmount(), 17.5f / 30.0f);
    EXPECT_EQ(Countdown(boost).text, "17.5");
    Step();
    EXPECT_EQ(Countdown(boost).text, "17.5") << "17.46875 shows one decimal";
    // With the 12.5 s and the single frame before, this comes to 30.03125 s, one frame past the
    // cooldown.
    Run(17.5f);
    EXPECT_FALSE(boost.CD_Trigger);
    EXPECT_EQ(boost.m_CD_Left, 30.0f) << "ready again, the time is back at the full cooldown";
    EXPECT_FALSE(Overlay(boost).enabled());
    EXPECT_FALSE(Countdown(boost).enabled());
}

TEST_F(InstantSpellsTest, CastsWhileCoolingOrShortOfEnergyAreRefusedWithATip) {
    Magic1& boost = MakeBoost();
    Magic2& heal = MakeHeal();
    Step();
    // One below the 100 that the heal costs. The boost costs 50, so the same energy pays for it
    // and leaves 49.
    SetEnergy(99);
    heal.SpellCast();
    EXPECT_TRUE(TipShows("MP Low"));
    EXPECT_EQ(Energy(), 99);
    EXPECT_FALSE(heal.CD_Trigger);
    EXPECT_EQ(healsMade, 0);

    boost.SpellCast();
    EXPECT_EQ(Energy(), 49);
    // The 49 left would not pay for another boost either, yet the tip speaks of the cooldown: that
    // is checked before the energy.
    boost.SpellCast();
    EXPECT_TRUE(TipShows("Skill cooling"));
    EXPECT_EQ(Energy(), 49) << "a refused cast costs nothing";
    EXPECT_EQ(glowsMade, 1);
}

TEST_F(InstantSpellsTest, ASecondTipRestartsTheSecond) {
    Magic1& boost = MakeBoost();
    Step();
    SetEnergy(0);
    boost.SpellCast();
    Run(0.5f);
    SetEnergy(100);
    // The first of these casts succeeds and starts the cooldown; the second is refused for it and
    // shows the new tip.
    boost.SpellCast();
    boost.SpellCast();
    EXPECT_TRUE(TipShows("Skill cooling")) << "the second tip replaces the first";
    Run(0.75f);
    EXPECT_TRUE(TipShows("Skill cooling")) << "1.25 s after the first tip, 0.75 s after the second";
    Run(0.25f);
    EXPECT_FALSE(tipLine->enabled());
}

TEST_F(InstantSpellsTest, TheBoostRestartsInsteadOfStacking) {
    Magic1& boost = MakeBoost();
    Step();
    boost.SpeedAlter();
    // Six seconds in, the first boost has four left. If the second call did not restart the timer,
    // the boost would be over long before the check 9.75 s later.
    Run(6.0f);
    boost.SpeedAlter();
    EXPECT_EQ(boost.Multiplying, 30) << "not 60";
    EXPECT_EQ(boost.Speedtimer, 0.0f);
    Step();
    EXPECT_EQ(Live("Glow"), 1) << "one glow for the one boost";
    Run(9.75f);
    EXPECT_EQ(boost.Multiplying, 30) << "the restarted boost runs ten seconds from the restart";
    Run(0.25f);
    EXPECT_EQ(boost.Multiplying, 0);

    SetEnergy(200);
    // Longer than the 30 s cooldown, so no time left on it can refuse the cast.
    Run(31.0f);
    boost.SpellCast();
    EXPECT_EQ(boost.Multiplying, 30) << "a later cast boosts anew";
}

TEST_F(InstantSpellsTest, TheTurretsDamageFactorCarriesTheBoost) {
    prefs::Init.Set(prefs::kInitNormal);
    GameManager& bootstrap = GameObject::Create("GameManager").AddComponent<GameManager>();
    bootstrap.DebugSwitch = true;
    bootstrap.DamageMultipler = 1.5f;
    Step();
    EXPECT_EQ(bootstrap.DamageMultipler, 1.5f) << "without the spell the factor keeps its value";
    EXPECT_TRUE(Logged("Magic1._Instance: Null"));

    prefs::BigCB.Set(1);
    Magic1& boost = MakeBoost();
    // Set by hand to a value other than the 30 of a cast, to show that the factor reads this
    // field. The parts are added, 1 + 0.01 + 0.20 = 1.21; multiplying 1.01 by 1.2 would give
    // 1.212. The 1.5 from before is replaced, and with the boost gone 1.01 remains.
    boost.Multiplying = 20;
    Step();
    EXPECT_FLOAT_EQ(bootstrap.DamageMultipler, 1.21f);
    boost.RestoreSpeed();
    Step();
    EXPECT_FLOAT_EQ(bootstrap.DamageMultipler, 1.01f);
}

TEST_F(InstantSpellsTest, TheHealGivesBackItsShareInSinglePrecisionAndNeverPastTheMaximum) {
    // Stored before the Step after which the castle has its maximum: 5000 x 1.01 = 5050.
    prefs::MyHP.Set(5000);
    prefs::BigCB.Set(1);
    Magic2& heal = MakeHeal();
    Step();
    ASSERT_EQ(castle->hp, 5050.0f);
    castle->hp = 2000.0f;
    SetEnergy(100);
    heal.SpellCast();
    EXPECT_EQ(Energy(), 0);
    // The fraction of the healed amount is dropped, not rounded, so a hair below 1010 becomes
    // 1009, and 2000 + 1009 = 3009.
    EXPECT_EQ(castle->hp, 3009.0f) << "20 x 0.01 in single precision is a little below 0.2: 1009, not 1010";
    EXPECT_TRUE(Logged("1009"));
    EXPECT_EQ(castle->totalHp, 5050.0f);
    EXPECT_EQ(healsMade, 1);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ZY"});

    // 50 below the maximum, so a heal of 1009 would overshoot without the cap.
    castle->hp = 5000.0f;
    heal.SpeedAlter();
    EXPECT_EQ(castle->hp, 5050.0f) << "capped at the maximum";
}

// A castle raised by hand past the int range: its maximum and a heal larger than an int
// holds are counted in full, instead of wrapping round to a negative maximum and to a
// blow that fells the castle.
TEST_F(InstantSpellsTest, AHealOfACastlePastTheIntRangeStopsAtItsMaximum) {
    prefs::MyHP.Set(INT_MAX);
    prefs::BigCB.Set(5);
    prefs::MagicLV[1].Set(100);
    Magic2& heal = MakeHeal();
    Step();
    // As a float INT_MAX becomes 2147483648. The maximum, about 2.25 billion, and the heal of 119
    // % of it, about 2.68 billion, both lie beyond an int. The checks below compare exactly, so
    // the castle has to reach the very same float.
    const float most = 1.05f * static_cast<float>(INT_MAX);
    castle->hp = 1000.0f;
    SetEnergy(600);
    heal.SpellCast();
    EXPECT_EQ(Energy(), 5) << "level 100 costs 595";
    EXPECT_EQ(castle->totalHp, most);
    EXPECT_EQ(castle->hp, most) << "119 % of the maximum heals up to the maximum";
}

TEST_F(InstantSpellsTest, AFallenCastleIsNotHealed) {
    Magic2& heal = MakeHeal();
    Step();
    // Ten more than it has, so the castle surely falls. What is left is read afterwards, not
    // assumed, and must stay as it is.
    castle->TakeDamage(castle->hp + 10.0f);
    float fallen = castle->hp;
    heal.SpeedAlter();
    EXPECT_EQ(castle->hp, fallen);
}

TEST(CooldownCountdown, ShowsOneDecimalWithHalvesRoundedAwayFromZero) {
    struct Case {
        float seconds;
        const char* shown;
    };
    // 12.25 is an exact half in binary, which rounding to even would show as 12.2. 29.96875
    // carries into the whole number, and the small negative value must lose its minus sign, which
    // plain formatting would keep as -0.0.
    const Case cases[] = {{12.25f, "12.3"}, {29.96875f, "30.0"}, {0.04f, "0.0"}, {-0.03125f, "0.0"}, {5.0f, "5.0"}};
    for (const Case& c : cases) EXPECT_EQ(cooldown_view::FormatSeconds(c.seconds), c.shown) << c.seconds;
}

}  // namespace
