// The forecast on the battle screen as the game builds it: the next level's kinds as
// their pictures with counts, from the game's level table, and the name a picture
// shows when the pointer rests on it or a finger taps it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_screen.h"
#include "names/WaveForecastWidgets.h"
#include "platform/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "scenes/battle/WaveForecast.h"
#include "scenes/language/TextTable.h"
#include "scenes/pictures/EnemyPictures.h"

namespace battle_screen {
namespace {

namespace forecast = widgets::forecast;

std::string BadgePath(int index) { return widgets::Under(forecast::kStripPath, forecast::BadgeIn(index)); }

class ForecastPicturesTest : public BattleScreen {
protected:
    void OpenAtLevel(int level) {
        PlayerPrefs::SetString("T1", "1");
        Open({{"T1Name", 1}, {"Leve", level}});
        Frame();
    }
    // The badges shown, as "picture count".
    static std::vector<std::string> Badges() {
        std::vector<std::string> shown;
        for (int n = 0; n < WaveForecast::kBadges; ++n)
            if (Shown(BadgePath(n)))
                shown.push_back(find_widget::Part<Image>(Find(BadgePath(n))).sprite + " " +
                                TextAt(widgets::Under(BadgePath(n), forecast::kCount)));
        return shown;
    }
    static std::string Name() { return Shown(forecast::kNameTextPath) ? TextAt(forecast::kNameTextPath) : "<hidden>"; }
    static glm::vec2 CentreOf(std::string_view path) { return *EventSystem::WidgetCenter(Find(path)); }
};

TEST_F(ForecastPicturesTest, TheNextLevelsKindsShowAsTheirPicturesWithTheirCounts) {
    // The game's level 242: A1|1, E1|1, F1|1;H1|1, H1|1;B3|1, B3|1;C1|1, C1|1;A1|1,
    // A1|1;E1|1, E1|1;F1|1 (a count on each of the four sides).
    OpenAtLevel(241);
    EXPECT_EQ(Badges(), (std::vector<std::string>{"enemy_A1 \u00d712", "enemy_E1 \u00d712", "enemy_F1 \u00d78",
                                                  "enemy_H1 \u00d78", "enemy_B3 \u00d78", "enemy_C1 \u00d78"}));
}

TEST_F(ForecastPicturesTest, BeforeABossLevelTheBossVersionsShow) {
    // Level 126 is a boss level (F|2, G|2): the boss versions come, crowned.
    OpenAtLevel(125);
    EXPECT_EQ(Badges(), (std::vector<std::string>{pictures::EnemyPicture(5, true) + " \u00d78",
                                                  pictures::EnemyPicture(6, true) + " \u00d78"}));
}

TEST_F(ForecastPicturesTest, APictureNamesItsKindWhileThePointerRestsOnIt) {
    OpenAtLevel(125);
    EXPECT_EQ(Name(), "<hidden>");
    mouse.Move(CentreOf(BadgePath(1)));
    Frame();
    EXPECT_EQ(Name(), "Boss Slinger");
    mouse.Move(CentreOf(BadgePath(0)));
    Frame();
    EXPECT_EQ(Name(), "Boss Fire caster");
    mouse.Move({5.0f, 5.0f});
    Frame();
    EXPECT_EQ(Name(), "<hidden>");

    TextTable::Current().SetLanguage(Language::Chinese);
    mouse.Move(CentreOf(BadgePath(1)));
    Frame(2);
    EXPECT_EQ(Name(), "首领投石兵");
}

// On a touch screen there is no resting pointer: a tap names the kind for a while, in
// real time, so a paused battle does not keep it.
TEST_F(ForecastPicturesTest, ATapNamesItsKindForAWhile) {
    OpenAtLevel(241);
    const glm::vec2 picture = CentreOf(BadgePath(2));
    mouse.Click(picture);
    mouse.Move({5.0f, 5.0f});
    Frame();
    EXPECT_EQ(Name(), "Warlord");
    Time::SetTimeScale(0.0f);
    Frame(static_cast<int>(WaveForecast::kNameSeconds * 60) + 2);
    EXPECT_EQ(Name(), "<hidden>");
    Time::SetTimeScale(1.0f);
}

// Only the pictures take the pointer: a press on the strip around them, or on the name
// it shows, is the field's.
TEST_F(ForecastPicturesTest, TheStripAroundThePicturesLetsPressesThrough) {
    OpenAtLevel(241);
    const glm::vec2 picture = CentreOf(BadgePath(0));
    EXPECT_NE(EventSystem::Raycast(picture), nullptr);
    const glm::vec2 waves = CentreOf(widgets::Under(forecast::kStripPath, forecast::kWaves));
    const glm::vec2 caption =
        CentreOf(widgets::Under(forecast::kStripPath, widgets::Under(forecast::kNext, forecast::kCaption)));
    mouse.Move(picture);
    Frame();
    ASSERT_NE(Name(), "<hidden>");
    for (glm::vec2 at : {waves, caption}) EXPECT_EQ(EventSystem::Raycast(at), nullptr);
}

}  // namespace
}  // namespace battle_screen
