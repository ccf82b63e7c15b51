// Coin and energy pickups: the wait at height 0.5, the flight to the counters, the
// level's gold taken when the flight begins, and what is credited.
#include <set>

#include <gtest/gtest.h>

#include "battle/EnemyManager.h"
#include "enemies/CoinEff.h"
#include "enemies/EnergyEff.h"
#include "enemy_scene.h"
#include "progress/PrefKeys.h"

namespace enemy_test {
namespace {

// Drops coin and energy pickups into a scene and steps time until they have waited, flown and been
// credited. The constructor sets the stored totals to 100 coins and 20 energy, so an expected
// total is that start plus what was paid. A test that wants a flight calls AddCounters first,
// since a pickup without its counter stays where it waits. Handles taken before stepping tell when
// a pickup is gone; its plain reference must not be used after that.
class PickupTest : public EnemyScene {
protected:
    EnemyManager* spawner = nullptr;

    PickupTest() {
        // The spawner only lends its level's coin value here; it releases no waves.
        auto& manager = GameObject::Create("EnemyManager").AddComponent<EnemyManager>();
        manager.SetEnabled(false);
        manager.Coin = 10;
        spawner = &manager;
        prefs::Coin.Set(100);
        prefs::Energy.Set(20);
    }

    void AddCounters() {
        GameObject& rig = GameObject::Create("Main Camera", camera);
        GameObject::Create("Coin", &rig).transform().SetLocalPosition({-3.0f, 1.0f, 4.0f});
        GameObject::Create("Energy", &rig).transform().SetLocalPosition({3.0f, 1.0f, 4.0f});
    }

    template <typename P>
    P& Drop(glm::vec3 at) {
        GameObject& pickup = Instantiate(TemplateRef::Make("Pickup", [](GameObject& root) { root.AddComponent<P>(); }),
                                         at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        return *pickup.GetComponent<P>();
    }
};

TEST_F(PickupTest, CoinWaitsASecondThenPaysTheGoldOfTheLevelCurrentWhenItsFlightBegins) {
    AddCounters();
    CoinEff& coin = Drop<CoinEff>({4.0f, 3.0f, 2.0f});
    ObjectRef handle = &coin.gameObject();
    Step();
    EXPECT_EQ(coin.transform().position(), glm::vec3(4.0f, 0.5f, 2.0f));
    StepSeconds(0.5f);
    spawner->Coin = 25;  // the level advanced while the coin waited
    // With the 0.5 s before it this stays short of the one-second wait; the next 0.1 s carries the
    // coin past it, after the value has become 25.
    StepSeconds(0.45f);
    EXPECT_EQ(coin.transform().position(), glm::vec3(4.0f, 0.5f, 2.0f));
    StepSeconds(0.1f);
    EXPECT_EQ(coin.CoinValue, 25);
    EXPECT_NE(coin.transform().position(), glm::vec3(4.0f, 0.5f, 2.0f));
    spawner->Coin = 40;  // later changes do not count
    ASSERT_TRUE(StepUntil([&] { return !handle; }, 10.0f));
    // 100 at the start plus 25; a total of 110 or 140 would mean the value was read too early or
    // too late.
    EXPECT_EQ(prefs::Coin.Get(), 125);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Coin"});
}

TEST_F(PickupTest, TwoEnergyPickupsArrivingTogetherBothPay) {
    AddCounters();
    EnergyEff& first = Drop<EnergyEff>({0.0f, 0.0f, 5.0f});
    EnergyEff& second = Drop<EnergyEff>({0.0f, 0.0f, 5.0f});
    ObjectRef a = &first.gameObject(), b = &second.gameObject();
    StepSeconds(1.05f);  // both flights have begun and drawn their values
    ASSERT_TRUE(a && b);
    // Read while both pickups still exist, since they cannot be asked once credited.
    const int values = first.EnergyValue + second.EnergyValue;
    // Stops as soon as either one is gone, so the two checks below demand that both went in the
    // same step.
    ASSERT_TRUE(StepUntil([&] { return !a || !b; }, 10.0f));
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(prefs::Energy.Get(), 20 + values);
    EXPECT_EQ(Sounds().size(), 2u);
}

TEST_F(PickupTest, EnergyValueIsTwoToFive) {
    std::set<int> values;
    for (int n = 0; n < 200; ++n) {
        EnergyEff& pickup = Drop<EnergyEff>({0.0f, 0.0f, 5.0f});
        // Draws the value without waiting for a flight. If the four values are equally likely, 200
        // draws miss a given one with a chance of about 1e-25.
        pickup.MoveCoin();
        values.insert(pickup.EnergyValue);
    }
    EXPECT_EQ(values, (std::set<int>{2, 3, 4, 5}));
}

TEST_F(PickupTest, WithoutACounterAPickupWaitsAndPaysNothing) {
    CoinEff& coin = Drop<CoinEff>({4.0f, 0.0f, 2.0f});
    StepSeconds(5.0f);
    EXPECT_TRUE(coin.move);
    EXPECT_EQ(coin.transform().position(), glm::vec3(4.0f, 0.5f, 2.0f));
    EXPECT_EQ(prefs::Coin.Get(), 100);
}

}  // namespace
}  // namespace enemy_test
