// The whole tutorial of a first launch, played by the built game without a window from
// a fresh store with tutorial_script.txt, which presses only what the tutorial
// highlights or offers: every press of the script is checked against the report of a
// run stopped just before it, and the full run ends in "Game" with the real game's
// start in the store.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "platform/Store.h"

namespace fs = std::filesystem;

namespace {

const fs::path kScript = fs::path(GATEHOLD_TEST_DIR) / "tutorial_script.txt";

// A press of the script: its time and the control it presses.
struct Press {
    double time;
    std::string path;
};

std::vector<Press> PressesOf(const fs::path& script) {
    std::vector<Press> presses;
    std::ifstream in(script);
    std::regex line("^at ([0-9.]+) (click|press) ([A-Za-z/][^ ]*)\\s*$");
    std::smatch match;
    for (std::string text; std::getline(in, text);)
        if (std::regex_match(text, match, line)) presses.push_back({std::stod(match[1]), match[3]});
    return presses;
}

class TutorialScenarioTest : public HeadlessGameTest {
protected:
    fs::path store = dir / "fresh.db";

    // A first launch on a fresh store, from the game's first scene, for `seconds`; the
    // report, or "" when the game did not exit 0.
    std::string Run(double seconds) {
        fs::remove(store);
        return RunHeadless({.store = store, .seconds = seconds, .seed = 13, .scene = "", .script = kScript});
    }

    // The text of a field of the report's "tutorial" entry.
    static std::string Tutorial(const std::string& report, const std::string& name) {
        std::smatch match;
        std::regex field("\"tutorial\": \\{.*\"" + name + "\": (\\[[^\\]]*\\]|\\{[^}]*\\}|[^,}]+)");
        return std::regex_search(report, match, field) ? match[1].str() : "<missing>";
    }
};

// Highlighted: the mask is up with its hole on the control or on a card that holds it.
// Offered: the mask is down and the control is one of the tutorial's buttons on offer.
TEST_F(TutorialScenarioTest, EveryPressIsOfWhatTheTutorialHighlightsOrOffers) {
    std::vector<Press> presses = PressesOf(kScript);
    ASSERT_GE(presses.size(), 12u) << "read " << kScript;
    for (const Press& press : presses) {
        SCOPED_TRACE(press.path + " at " + std::to_string(press.time));
        std::string report = Run(press.time - 0.05);
        ASSERT_FALSE(report.empty());
        std::string quoted = "\"" + press.path + "\"";
        std::string highlight = Tutorial(report, "highlight");
        if (Tutorial(report, "mask") == "true") {
            std::string hole = highlight.substr(1, highlight.size() - 2);
            EXPECT_TRUE(press.path == hole || press.path.starts_with(hole + "/")) << "highlighted: " << highlight;
        } else {
            EXPECT_NE(Tutorial(report, "hints").find(quoted), std::string::npos) << Tutorial(report, "hints");
        }
    }
}

TEST_F(TutorialScenarioTest, TheWholeTutorialEndsInTheGameWithTheRealStart) {
    std::string before = Run(31);
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(ReportField(before, "scene"), "\"GreenHand\"");
    EXPECT_EQ(Tutorial(before, "Nun"), "3");
    EXPECT_EQ(Tutorial(before, "start"), "true");
    EXPECT_EQ(Tutorial(before, "keys"), "{\"Fisrcl\": 1, \"FirstCloseBtnint\": 1, \"FirstMoFa\": 1, \"InitClose\": 1}");
    EXPECT_EQ(ReportField(before, "errors"), "[]");

    std::string after = Run(35.5);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(ReportField(after, "scene"), "\"Game\"");
    EXPECT_EQ(ReportField(after, "errors"), "[]");
    SettingsStore saved(store.string());
    EXPECT_EQ(saved.GetInt("Init"), 2);
    EXPECT_EQ(saved.GetString("T1"), "1") << "one turret of kind 1";
    for (const char* kind : {"T2", "T3", "T4", "T5", "T6"}) EXPECT_EQ(saved.GetString(kind), "") << kind;
    EXPECT_FALSE(saved.HasKey("Coin")) << "the default coins";
    EXPECT_FALSE(saved.HasKey("FirstMoFa")) << "the tutorial's keys went with the wipe";
}

}  // namespace
