// The player learns from the message panel that their progress cannot be saved, while
// the game keeps trying, and learns again once it is saved.
#include <gtest/gtest.h>

#include "../platform/core_store_fixture.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "progress/PrefKeys.h"
#include "scenes/GameContent.h"
#include "ui/SaveNotice.h"
#include "ui/UIManager.h"

namespace {

// Runs the game on a settings file that a second connection can open. The tests change that file
// from outside through OtherProgram, while Frames gives the engine something to write on each
// frame, and the outcome is read from the message panel's text. The text is cleared by hand
// between steps, so a later non-empty text proves that a message was told anew.
class SaveNoticeTest : public StoreTest {
protected:
    static constexpr float kDt = 1.0f / 60.0f;
    static constexpr int kSecond = 60;

    Engine engine{EngineSettings{.seed = 3, .dataDir = GATEHOLD_DATA_DIR}};
    std::string path = Path("settings.db");

    // The store goes in before the two prefs are written and the scene is loaded, so both use the
    // file at path.
    SaveNoticeTest() {
        engine.log().SetEcho(false);
        RegisterGameContent(engine);
        engine.SetStore(std::make_unique<SettingsStore>(path));
        prefs::Init.Set(prefs::kInitNormal);
        prefs::greenhand.Set(1);
        engine.LoadSceneNow("Game");
        Frames(1);
    }
    // Frames in which the coins change each time, so that every frame has a save to make.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            PlayerPrefs::SetInt("Coin", PlayerPrefs::GetInt("Coin") + 1);
            engine.RunFrame(kDt);
        }
    }
    // The text sits two levels down, in the first child of the panel's first child, so a change in
    // the panel's tree breaks this lookup.
    Text& Message() {
        GameObject* panel = UIManager::_Instance->NoCoin.get();
        return *panel->transform().GetChild(0).GetChild(0).gameObject().GetComponent<Text>();
    }
};

TEST_F(SaveNoticeTest, AFailingSaveIsToldOnceItLastsAndAgainWhenItWorks) {
    OtherProgram other(path);
    Message().text = "";
    other.Exec("BEGIN EXCLUSIVE");
    // 30 frames are half a second, still silent. The next 60 bring the lock to 1.5 s, by when it
    // must have been told.
    Frames(kSecond / 2);
    EXPECT_EQ(Message().text, "") << "a lock of a moment is not told";
    Frames(kSecond);
    EXPECT_EQ(Message().text, SaveNotice::TextOf(SaveProblem::Locked));

    Message().text = "";
    Frames(10 * kSecond);
    EXPECT_EQ(Message().text, "") << "not told again every frame";
    // The lock ends before the trigger is made, so from here writes fail for another reason: the
    // trigger aborts each UPDATE of prefs.
    other.Exec("ROLLBACK");
    other.Exec("CREATE TRIGGER no_writes BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END");
    Frames(2 * kSecond);
    EXPECT_EQ(Message().text, SaveNotice::TextOf(SaveProblem::Refused)) << "a new reason is told at once";

    Message().text = "";
    other.Exec("DROP TRIGGER no_writes");
    Frames(2);
    EXPECT_EQ(Message().text, SaveNotice::kSaved);
    // Read through the other connection, which shows that the value reached the file and not just
    // the game's memory.
    EXPECT_EQ(other.QueryInt("SELECT value FROM prefs WHERE key='Coin'"), PlayerPrefs::GetInt("Coin"));
}

TEST_F(SaveNoticeTest, AFailureThatLastsIsToldAgainEveryMinute) {
    OtherProgram other(path);
    other.Exec("CREATE TRIGGER no_writes BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END");
    Frames(2 * kSecond);
    EXPECT_EQ(Message().text, SaveNotice::TextOf(SaveProblem::Refused));
    Message().text = "";
    const int minute = static_cast<int>(SaveNotice::kRetellSeconds) * kSecond;
    // The first telling came somewhere within the first two seconds. At this check exactly
    // kRetellSeconds have passed since the start, so the retelling is still due, and two more
    // seconds must bring it.
    Frames(minute - 2 * kSecond);
    EXPECT_EQ(Message().text, "");
    Frames(2 * kSecond);
    EXPECT_EQ(Message().text, SaveNotice::TextOf(SaveProblem::Refused));
}

}  // namespace
