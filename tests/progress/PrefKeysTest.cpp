// Names of a turret's keys and the first-run values.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "progress/PrefKeys.h"

namespace {

// Pins the exact key strings and first-run values, since saved data is found again only by the
// same names. The level key joins "T", kind and id with no separator, so kind 4 and id 3 give
// "T43".
TEST(TurretKeysTest, BuildsTheFourKeysOfATurret) {
    prefs::TurretKeys keys = prefs::TurretKeys::Of(4, 3);
    EXPECT_EQ(keys.level, "T43");
    EXPECT_EQ(keys.place, "WarehouseT43");
    EXPECT_EQ(keys.list, "T4");
    EXPECT_EQ(keys.counter, "T4Name");
    EXPECT_EQ(prefs::TurretKeys::Of(1, 12).level, "T112");
    EXPECT_EQ(prefs::TurretKeys::PlaceKeyFor("T60"), "WarehouseT60");
}

TEST(TurretKeysTest, TutorialTurretsHaveTheFifteenLevelKeys) {
    std::vector<std::string> names;
    // The vectors are compared in order, so rearranging the table fails too.
    for (auto turret : prefs::kTutorialTurrets) names.push_back(prefs::TurretKeys::Of(turret.kind, turret.id).level);
    EXPECT_EQ(names, (std::vector<std::string>{"T10", "T11", "T20", "T21", "T30", "T31", "T40", "T41", "T42", "T43",
                                               "T50", "T51", "T52", "T53", "T60"}));
}

TEST(PrefKeysTest, ReadersFallBackToDefaultsAndFirstRunWritesInitLast) {
    Engine engine;
    // Nothing has been stored yet, so these are the keys' built-in defaults, not the first-run
    // values: Leve goes from 1 to 241.
    EXPECT_EQ(prefs::Leve.Get(), 1);
    EXPECT_EQ(prefs::MyHP.Get(), 5000);
    EXPECT_EQ(prefs::MFLVNum.Get(), 300);
    for (auto [key, value] : prefs::kFirstRunValues) key.Set(value);
    EXPECT_EQ(prefs::Leve.Get(), 241);
    EXPECT_EQ(prefs::Coin.Get(), 500000);
    // The loop writes in list order, so Init is stored after the other values.
    EXPECT_EQ(prefs::kFirstRunValues.back().key.name, "Init");
    EXPECT_EQ(prefs::Init.Get(), prefs::kInitTutorial);
}

}  // namespace
