// The win panel with its toggle off and on, the boss banner's two ways of hiding, the
// first scene's choice, and the bootstrap's counters and energy cap.
#include <memory>

#include "battle/BattleStats.h"
#include "battle/BoosMain.h"
#include "battle/EnemyManager.h"
#include "battle/GameManager.h"
#include "battle/GameWin.h"
#include "battle/Loading.h"
#include "battle_fixture.h"
#include "bridge/IosData.h"
#include "platform/Time.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/GameContent.h"
#include "ui/UIManager.h"

using battle_test::BattleTest;

namespace {

class WinPanelTest : public BattleTest {
protected:
    RecordingHost* host = nullptr;
    GameObject* panel = nullptr;
    Toggle* toggle = nullptr;
    GameWin* win = nullptr;

    WinPanelTest() {
        auto recording = std::make_unique<RecordingHost>();
        host = recording.get();
        engine.SetHost(std::move(recording));
        GameObject::Create("IosData").AddComponent<IosData>();
        panel = &GameObject::Create("Win");
        toggle = &GameObject::Create("MyTogg", panel).AddComponent<Toggle>();
        win = &panel->AddComponent<GameWin>();
        win->MyTogg = toggle;
        panel->SetActive(false);
        PlayerPrefs::SetInt("Energy", 10);
    }

    // As the spawner opens it: the panel shows and time stands still.
    void Open(bool videoWanted) {
        toggle->SetIsOn(false);
        panel->SetActive(true);
        EXPECT_TRUE(toggle->isOn()) << "the panel switches the toggle on when it opens";
        toggle->SetIsOn(videoWanted);
        Time::SetTimeScale(0.0f);
    }
};

TEST_F(WinPanelTest, ToggleOffGrantsThirtyAndLetsTimeRun) {
    Open(false);
    win->Btn();
    EXPECT_EQ(PlayerPrefs::GetInt("Energy"), 40);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(host->requests().empty());
}

TEST_F(WinPanelTest, ToggleOnWaitsForTheVideoWhichGrantsSixty) {
    Open(true);
    win->Btn();
    ASSERT_EQ(host->requests().size(), 1u);
    EXPECT_EQ(host->requests()[0].method, "ShowVideo");
    EXPECT_EQ(PlayerPrefs::GetInt("Energy"), 10);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.0f);

    Host::Callback("IosData", "Call", "");
    EXPECT_EQ(PlayerPrefs::GetInt("Energy"), 70);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(WinPanelTest, SecondPanelRemovesItself) {
    GameObject& second = GameObject::Create("Second Win");
    second.AddComponent<GameWin>();
    Step();
    EXPECT_TRUE(GameWin::_Instance.Is(win));
    EXPECT_EQ(GameObject::Find("Second Win"), nullptr);
}

class BossBannerTest : public BattleTest {
protected:
    GameObject& banner = GameObject::Create("BoosAnima");

    void MakeBanner(float clipSeconds) {
        Animator& animator = banner.AddComponent<Animator>();
        animator.SetController(AnimatorController::Make({{"BoosAnimation", clipSeconds, false}}, "BoosAnimation"));
        banner.SetActive(false);
        banner.AddComponent<BoosMain>().Anima = &animator;
    }
    // Frames the banner stays visible after it is shown (up to a limit).
    int FramesShown() {
        banner.SetActive(true);
        int frames = 0;
        while (banner.activeSelf() && frames < 100) {
            Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(BossBannerTest, HidesOnceItsClipHasNearlyPlayedEachTimeItIsShown) {
    MakeBanner(2.0f);
    // Past 0.9 of the clip after 2 seconds (8 frames); hidden in the next frame.
    EXPECT_EQ(FramesShown(), 9);
    EXPECT_EQ(FramesShown(), 9) << "a second showing plays the clip from its start";
}

TEST_F(BossBannerTest, HidesAtTheLatestFiveSecondsAfterItAppeared) {
    MakeBanner(30.0f);
    EXPECT_EQ(FramesShown(), 20);
}

TEST_F(BattleTest, FirstLaunchOpensTheTutorialAndEveryLaterOneTheBattle) {
    std::vector<std::string> built;
    for (const char* name : {"Game", "GreenHand"})
        engine.scenes().Register(name, [&built, name] { built.push_back(name); });
    for (int greenhand : {0, 1}) {
        SCOPED_TRACE(greenhand);
        built.clear();
        PlayerPrefs::SetInt("greenhand", greenhand);
        GameObject::Create("Loading").AddComponent<Loading>();
        Step();
        EXPECT_EQ(PlayerPrefs::GetInt("greenhand"), 1) << "stored before the tutorial opens";
        // Three seconds after the start of the first frame.
        Step(11);
        EXPECT_TRUE(built.empty());
        Step();
        EXPECT_EQ(built, std::vector<std::string>{greenhand == 0 ? "GreenHand" : "Game"});
    }
}

TEST_F(BattleTest, CountersShowTheStoreAndEnergyIsCutToItsCap) {
    GameManager& bootstrap = GameObject::Create("GameManager").AddComponent<GameManager>();
    Text& coins = GameObject::Create("Coins").AddComponent<Text>();
    Text& energy = GameObject::Create("Energy").AddComponent<Text>();
    bootstrap.CoinText = &coins;
    bootstrap.EnergyText = &energy;
    PlayerPrefs::SetInt("Coin", 1234);
    PlayerPrefs::SetInt("BigCB", 4);
    struct Case {
        int stored, shown;
        const char* counter;
    };
    for (Case c : {Case{120, 120, "120/312"}, Case{312, 312, "312/312"}, Case{500, 312, "312/312"}}) {
        PlayerPrefs::SetInt("Energy", c.stored);
        Step();
        EXPECT_EQ(PlayerPrefs::GetInt("Energy"), c.shown);
        EXPECT_EQ(energy.text, c.counter);
    }
    EXPECT_EQ(coins.text, "1234");
}

TEST_F(BattleTest, UnreadableLevelTableIsReportedAndTheSpawnerStandsStill) {
    engine.resources().SetText("Cfg/LevelData", "a,b\nIndex,Leve\nx,1\n");
    DataCtrl::Instance().dicLevelDataData = {};
    GameObject::Create("GameManager").AddComponent<GameManager>();
    EXPECT_EQ(ErrorsContaining("the configuration tables could not be loaded"), 1);
    EnemyManager& spawner = GameObject::Create("EnemyManager").AddComponent<EnemyManager>();
    Step(40);
    EXPECT_EQ(spawner.LeveNum, 1);
    EXPECT_EQ(spawner.WavesReleased(), 0);
    EXPECT_EQ(spawner.transform().childCount(), 0);
}

// The spawner alone, on a store without levels (a first battle whose level table never
// loaded): nothing to play, said once.
TEST_F(BattleTest, ASpawnerWithoutLevelsStandsStillAndSaysSo) {
    DataCtrl::Instance().dicLevelDataData = {};
    EnemyManager& spawner = GameObject::Create("EnemyManager").AddComponent<EnemyManager>();
    Step(40);
    EXPECT_EQ(spawner.LeveNum, 1);
    EXPECT_EQ(spawner.WavesReleased(), 0);
    EXPECT_EQ(ErrorsContaining("the level table has no levels"), 1);
}

}  // namespace

// The game-over countdown reloads "Game" with time running; a level the turrets finish in
// that same frame opens the old battle's win panel and stops time again. The new battle
// must not begin frozen with no panel to press.
TEST_F(BattleTest, ABattleReloadedWhileAWinPanelStoppedTimeBeginsWithTimeRunning) {
    PlayerPrefs::SetInt("Init", 2);
    PlayerPrefs::SetInt("greenhand", 1);
    RegisterGameContent(engine);
    engine.LoadSceneNow("Game");
    Step();
    UIManager::_Instance.get()->OverBtn();
    Time::SetTimeScale(0.0f);  // what the spawner's win panel does later in the frame
    Step();
    ASSERT_NE(GameManager::_Instance.get(), nullptr);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    const int spawnedBefore = BattleStats::Current().enemiesSpawned;
    Step(12);
    EXPECT_GT(BattleStats::Current().enemiesSpawned, spawnedBefore) << "the new battle's waves come";
}
