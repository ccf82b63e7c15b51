// The report's turrets and open panel, as a scenario script reads them.
#include "scenes/battle/InventoryReport.h"

#include "bootstrap_fixture.h"

using battle_test::BootstrapTest;

namespace {

class InventoryReportTest : public BootstrapTest {
protected:
    // Evaluates the field anew at each call, so the same name can give a different answer as the
    // battle changes. "<missing>" means the field was never registered, unlike "null", which is a
    // registered field with nothing to show.
    std::string Field(const std::string& name) {
        for (const Engine::ReportField& field : engine.reportFields())
            if (field.name == name) return field.json();
        return "<missing>";
    }
};

TEST_F(InventoryReportTest, ListsEveryTurretWithItsSlot) {
    AddInventoryReport(engine);
    EXPECT_EQ(Field("turrets"), "null") << "no bootstrap yet";
    PlayerPrefs::SetInt("Init", 2);
    // Six turrets are owned, and 3 to 7 are marked for the warehouse. T52 therefore takes cell 0,
    // T53 to T56 fill depots 0 to 3, and T57 is left without a place and out of the list.
    PlayerPrefs::SetString("T5", "2|3|4|5|6|7");
    for (int id = 3; id <= 7; ++id) PlayerPrefs::SetInt("WarehouseT5" + std::to_string(id), 2);
    PlayerPrefs::SetInt("T52", 7);
    Open();
    Step();  // T57 finds the warehouse full and leaves the battle
    EXPECT_EQ(Field("turrets"),
              "[{\"name\": \"T52\", \"kind\": 5, \"level\": 7, \"active\": true, \"slot\": \"cell 0\", \"kills\": 0, "
              "\"damage\": 0}, "
              "{\"name\": \"T53\", \"kind\": 5, \"level\": 1, \"active\": false, \"slot\": \"depot 0\", \"kills\": 0, "
              "\"damage\": 0}, "
              "{\"name\": \"T54\", \"kind\": 5, \"level\": 1, \"active\": false, \"slot\": \"depot 1\", \"kills\": 0, "
              "\"damage\": 0}, "
              "{\"name\": \"T55\", \"kind\": 5, \"level\": 1, \"active\": false, \"slot\": \"depot 2\", \"kills\": 0, "
              "\"damage\": 0}, "
              "{\"name\": \"T56\", \"kind\": 5, \"level\": 1, \"active\": false, \"slot\": \"depot 3\", \"kills\": 0, "
              "\"damage\": 0}]");
    // No panel is open, so this is a bare null; an open one gives its name in quotes.
    EXPECT_EQ(Field("panel"), "null");
    bootstrap->BuyInsT1(1);  // no coins
    EXPECT_EQ(Field("panel"), "\"NoCoin\"");
}

}  // namespace
