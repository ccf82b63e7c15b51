// The advertising bridges: kept across scenes, requests to the host, the interstitial
// throttle in game time, rewards for watched videos, the host's switch, the day record
// and the percentage chance, and a run without a host application.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/GameWin.h"
#include "bridge/BridgeNames.h"
#include "bridge/BridgeObjects.h"
#include "bridge/IosData.h"
#include "bridge/ShowInsAD.h"
#include "bridge/UIData.h"
#include "platform/Engine.h"

namespace {

// The fixture loads a scene holding the two bridge objects into a real engine, with a recording
// host set beforehand. Tests call the bridges, then compare the requests the host recorded, the
// log lines and the stored energy or day. Answers from the host are played by Host::Callback,
// which addresses an object and a method by name. Step moves game time by 0.1 s a frame, which the
// interstitial throttle depends on.
constexpr float kDt = 0.1f;

class BridgeTest : public ::testing::Test {
protected:
    explicit BridgeTest(bool withHost = true) {
        engine.log().SetEcho(false);
        // The host has to be set before the scene loads, because the bridges look for it once and
        // keep the answer.
        if (withHost) {
            auto recording = std::make_unique<RecordingHost>();
            host = recording.get();
            engine.SetHost(std::move(recording));
        }
        engine.scenes().Register("Game", [] { CreateBridgeObjects(); });
        engine.LoadSceneNow("Game");
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine.RunFrame(kDt);
    }
    // Counts lines whose level and whole text both match; an error line is missed unless its level
    // is passed.
    int LogCount(std::string_view text, LogLevel level = LogLevel::Info) {
        const auto& lines = engine.log().lines();
        return static_cast<int>(std::count_if(
            lines.begin(), lines.end(), [&](const LogLine& line) { return line.level == level && line.text == text; }));
    }
    // Joins method and arguments with spaces, so a call with the argument 1 reads "TableScreenAd
    // 1". Needs a host, so NoHostTest may call it only after setting one.
    std::vector<std::string> Requests() {
        std::vector<std::string> out;
        for (const HostRequest& r : host->requests()) {
            std::string line = r.method;
            for (const std::string& a : r.args) line += " " + a;
            out.push_back(line);
        }
        return out;
    }
    IosData& ios() { return *IosData::_Instance.get(); }
    UIData& ui() { return *UIData::_Instance.get(); }

    Engine engine;
    // Borrowed: the engine owns the recorder after the move. It stays null in NoHostTest until the
    // test sets a host itself.
    RecordingHost* host = nullptr;
};

// Passing false loads the scene with no host set, so the bridges find none when they are created.
class NoHostTest : public BridgeTest {
protected:
    NoHostTest() : BridgeTest(false) {}
};

TEST_F(BridgeTest, FirstBridgesAreKeptAcrossScenesAndLaterCopiesGo) {
    IosData* firstIos = &ios();
    UIData* firstUi = &ui();
    EXPECT_TRUE(firstIos->gameObject().keptAcrossScenes());
    // Loading the scene again runs CreateBridgeObjects a second time; the new copies must give way
    // while the first pair stays the current instance.
    engine.RequestScene("Game");
    Step(2);
    EXPECT_EQ(IosData::_Instance.get(), firstIos);
    EXPECT_EQ(UIData::_Instance.get(), firstUi);
    int iosObjects = 0;
    for (GameObject* root : engine.roots()) iosObjects += root->name() == kIosDataObjectName;
    EXPECT_EQ(iosObjects, 1);
    // One line each for IosData and UIData. Had the second pair asked too, there would be four.
    EXPECT_EQ(LogCount("jni init finish"), 2) << "the host activity is asked for once per class";
}

TEST_F(BridgeTest, InterstitialsPassAtMostOncePerSecondOfGameTime) {
    ios().ShowInsAD();
    ios().ShowInsAD();
    EXPECT_EQ(Requests(), std::vector<std::string>{"ShowInsAD"});
    Step(9);  // 0.9 s
    ios().ShowInsAD();
    EXPECT_EQ(Requests().size(), 1u) << "dropped, not queued";
    // Brings the time since the first request to 1.1 s. Ten frames would land on the one-second
    // edge, where rounding of 0.1 decides.
    Step(2);
    ios().ShowInsAD();
    EXPECT_EQ(Requests().size(), 2u);
    // The line goes with a request that passes, not with a call: four calls so far, two lines.
    EXPECT_EQ(LogCount("===========插屏"), 2);

    Time::SetTimeScale(0.0f);
    Step(50);  // five seconds of real time, none of game time
    ios().ShowInsAD();
    EXPECT_EQ(Requests().size(), 2u) << "while game time stands still no second request passes";
    Time::SetTimeScale(1.0f);
    // The stopped frames added nothing, so these eleven alone carry the clock past the second.
    Step(11);
    ios().ShowInsAD();
    EXPECT_EQ(Requests().size(), 3u);
}

TEST_F(BridgeTest, InterstitialComponentAsksEachTimeItsObjectIsShown) {
    GameObject& panel = GameObject::Create("Panel");
    panel.SetActive(false);
    // Added while the panel is inactive, so the component has not been shown yet and must not ask.
    panel.AddComponent<ShowInsAD>();
    EXPECT_TRUE(Requests().empty());
    panel.SetActive(true);
    EXPECT_EQ(Requests(), std::vector<std::string>{"ShowInsAD"});
    // Puts 1.1 s between the two showings, so the throttle does not swallow the second request.
    Step(11);
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_EQ(Requests().size(), 2u);
}

TEST_F(BridgeTest, WatchedVideosPayTheirRewardOnEveryCallback) {
    struct Case {
        int video;  // 0: no request before the callbacks
        int callbacks;
        int energy;
    };
    // Video 1 pays 30 and video 2 pays 60 per callback. The number stays set after a payment, so
    // one request for video 1 followed by three callbacks gives 3 x 30 = 90.
    for (Case c : {Case{0, 1, 0}, Case{1, 1, 30}, Case{2, 1, 60}, Case{1, 3, 90}, Case{2, 2, 120}}) {
        // Starting from 5 shows that the reward is added to the stored energy and does not replace
        // it.
        PlayerPrefs::SetInt("Energy", 5);
        // Clears the number left by the case before, which would otherwise still pay in a case
        // without a request.
        ios().Videoid = 0;
        if (c.video) ios().ShowVideo(c.video);
        for (int i = 0; i < c.callbacks; ++i) EXPECT_TRUE(Host::Callback(kIosDataObjectName, "Call", "ok"));
        EXPECT_EQ(PlayerPrefs::GetInt("Energy"), 5 + c.energy) << "video " << c.video << " x" << c.callbacks;
    }
    std::vector<std::string> requests = Requests();
    // Four of the five cases ask for a video; the callbacks themselves send no request.
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "ShowVideo"), 4);
}

TEST_F(BridgeTest, WinVideoRewardClosesTheWinPanelAndLetsTimeRun) {
    GameObject& panel = GameObject::Create("GameWin");
    panel.AddComponent<GameWin>();
    // Time is stopped first, so the scale of 1 checked below has to come from the callback.
    Time::SetTimeScale(0.0f);
    ios().ShowVideo(2);
    EXPECT_TRUE(panel.activeSelf()) << "the panel waits for the video";
    Host::Callback(kIosDataObjectName, "Call", "");
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("Energy"), 60);
}

TEST_F(BridgeTest, CallbackToAnUnknownObjectChangesNothing) {
    // With video 1 pending, a callback that did reach the bridge would pay 30, so an energy of 0
    // proves that none arrived.
    ios().ShowVideo(1);
    EXPECT_FALSE(Host::Callback("IOSDATA", "Call", ""));
    EXPECT_FALSE(Host::Callback("Nobody", "SwitchPay", "3"));
    EXPECT_EQ(PlayerPrefs::GetInt("Energy"), 0);
    EXPECT_EQ(ui().Switch, 0);
    EXPECT_EQ(engine.log().errors().size(), 0u);
}

TEST_F(BridgeTest, TableScreenAdvertsQuitAndMirtStarReachTheHostWithTheirLogLines) {
    ui().ShowAd();
    ui().ShowAdXX();
    ui().ShowAdZS();
    ui().ZorvaStar();
    ui().QuitGame();
    ios().ShowFullVideo();
    // ShowFullVideo sends nothing to the host: six calls leave five requests.
    EXPECT_EQ(Requests(), (std::vector<std::string>{"TableScreenAd", "TableScreenAd 1", "TableScreenAd 2", "MirtStar",
                                                    "QuitGame"}));
    EXPECT_EQ(LogCount("开始调用安卓"), 4);
    for (const char* line :
         {"显示广告0", "显示广告1", "显示广告2", "==========调用mirt+++++++++==MirtStar", "退出游戏"})
        EXPECT_EQ(LogCount(line), 1) << line;
}

TEST_F(BridgeTest, SwitchPayTakesOnlyWholeNumbers) {
    const std::string prefix = "==========mirt调用Zorva+++++++++==call set ad switchZorva";
    struct Case {
        const char* text;
        int expected;  // the switch afterwards
        bool logged;
    };
    // The order matters: "+5" is the last accepted text, and each rejected one after it must leave
    // that 5 in place. Surrounding spaces and one sign are accepted; trailing characters,
    // fractions, and numbers too large for an int are not.
    const Case cases[] = {{"42", 42, true},          {"-7", -7, true}, {" 3 ", 3, true},  {"+5", 5, true},
                          {"4x", 5, false},          {"", 5, false},   {"abc", 5, false}, {"4.5", 5, false},
                          {"99999999999", 5, false}, {"--1", 5, false}};
    for (const Case& c : cases) {
        size_t linesBefore = engine.log().lines().size();
        Host::Callback(kUIDataObjectName, "SwitchPay", c.text);
        EXPECT_EQ(ui().Switch, c.expected) << '"' << c.text << '"';
        EXPECT_EQ(engine.log().lines().size(), linesBefore + (c.logged ? 1 : 0)) << '"' << c.text << '"';
        if (c.logged) {
            // The log repeats the text as it came, so " 3 " keeps its spaces although the switch
            // becomes 3.
            EXPECT_EQ(engine.log().lines().back().text, prefix + c.text);
        }
    }
}

TEST_F(BridgeTest, NewDayIsTrueOnceADayAndRecordsTheDay) {
    ASSERT_TRUE(ui().isNewDay());
    std::string recorded = PlayerPrefs::GetString("AllDay");
    ASSERT_GT(recorded.size(), 1u);
    EXPECT_EQ(recorded[0], '/');
    EXPECT_FALSE(ui().isNewDay());
    EXPECT_EQ(PlayerPrefs::GetString("AllDay"), recorded) << "a recorded day leaves the key unchanged";

    // A record without today's date makes the day count as new. Today's entry, slash included, is
    // appended behind the old one, so the key grows by one entry per new day.
    PlayerPrefs::SetString("AllDay", "/Monday, June 15, 2009");
    EXPECT_TRUE(ui().isNewDay());
    EXPECT_EQ(PlayerPrefs::GetString("AllDay"), "/Monday, June 15, 2009" + recorded);
}

TEST(LongDate, WritesWeekdayMonthDayAndYear) {
    std::tm date{};
    // std::tm counts years from 1900, months from 0 and weekdays from Sunday as 0, so month 5 is
    // June and weekday 1 is Monday. The weekday is set by hand to match the date.
    date.tm_year = 2009 - 1900;
    date.tm_mon = 5;
    date.tm_mday = 15;
    date.tm_wday = 1;
    EXPECT_EQ(LongDate(date), "Monday, June 15, 2009");
    date.tm_mon = 0;
    date.tm_mday = 2;
    date.tm_wday = 5;
    EXPECT_EQ(LongDate(date), "Friday, January 2, 2009");
}

TEST_F(BridgeTest, ProbabilityIsADrawFromOneToAHundredBelowTheId) {
    // Counts the true answers. A draw from 1 to 100 is true when it lies below the id, so id 1 can
    // never succeed and id 101 always does.
    auto trues = [&](int id, int draws) {
        int n = 0;
        for (int i = 0; i < draws; ++i) n += ui().Probability(id);
        return n;
    };
    EXPECT_EQ(trues(1, 2000), 0);
    EXPECT_EQ(trues(0, 200), 0);
    EXPECT_EQ(trues(101, 2000), 2000);
    // The tolerance of 300 is about five standard deviations of 20000 draws (one is near 57), and
    // the 60 below is about four (one is near 14), so chance alone hardly ever fails these checks.
    EXPECT_NEAR(trues(21, 20000), 4000, 300);  // 20 of 100 values lie below 21
    EXPECT_NEAR(trues(100, 20000), 19800, 60);
}

TEST_F(NoHostTest, MissingHostIsReportedOncePerClassAndRequestsAreDropped) {
    // The fixture has loaded the scene once already; this second load must not add to the two
    // error lines.
    engine.RequestScene("Game");
    Step(2);
    EXPECT_EQ(LogCount("get static object fail***", LogLevel::Error), 2);
    EXPECT_EQ(LogCount("jni init finish"), 0);

    // A host that turns up later is not asked: the bridges already hold their answer.
    auto recording = std::make_unique<RecordingHost>();
    host = recording.get();
    engine.SetHost(std::move(recording));
    ios().ShowVideo(2);
    ios().ShowInsAD();
    ui().ShowAdXX();
    ui().QuitGame();
    EXPECT_TRUE(Requests().empty());
    // The number is remembered even though the request was dropped.
    EXPECT_EQ(ios().Videoid, 2);
    EXPECT_EQ(LogCount("开始调用安卓"), 2) << "the log lines around a request are still written";
    EXPECT_EQ(LogCount("get static object fail***", LogLevel::Error), 2);
}

}  // namespace
