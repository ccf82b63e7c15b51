// The desktop host: simulated adverts over the game counted down in real time while the
// game stands still, the rewarded video's callback, quitting, and adverts that follow
// one another.
#include <gtest/gtest.h>

#include "bridge/BridgeObjects.h"
#include "bridge/DesktopHost.h"
#include "bridge/IosData.h"
#include "bridge/UIData.h"
#include "platform/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace {

// The fixture installs the desktop host before loading the scene with the bridge objects, then
// plays the front end's part. For each frame Run gives the host 0.1 s of real time and steps the
// engine by the game time the host returns, which is none under an advert. Frames therefore have
// to go through Run, or the countdown gets no time. Tests ask for adverts through the bridges and
// watch the overlay, the clock, the audio and the stored energy.
constexpr float kDt = 0.1f;

class DesktopHostTest : public ::testing::Test {
protected:
    DesktopHostTest() {
        engine.log().SetEcho(false);
        auto owned = std::make_unique<DesktopHost>();
        host = owned.get();
        engine.SetHost(std::move(owned));
        engine.scenes().Register("Game", [] { CreateBridgeObjects(); });
        engine.LoadSceneNow("Game");
    }
    // As the window front end runs its frames: the host says how much game time each gets.
    void Run(float seconds) {
        // Rounded because a quotient such as 1.7 / 0.1 can fall just short of 17, and truncating
        // would lose a frame.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kDt)); i < n; ++i)
            engine.RunFrame(host->GameSecondsOf(kDt));
    }
    // Tests read null as no advert on screen; a hidden overlay gives null too.
    GameObject* Overlay() { return GameObject::Find(DesktopHost::kOverlayName); }
    // A missing label gives an empty text, so the check fails instead of following a null pointer.
    std::string OverlayText(const char* child) {
        GameObject* label = GameObject::Find(std::string(DesktopHost::kOverlayName) + "/" + child);
        return label ? label->GetComponent<Text>()->text : "";
    }
    IosData& ios() { return *IosData::_Instance.get(); }

    Engine engine;
    DesktopHost* host = nullptr;
};

TEST_F(DesktopHostTest, RewardedVideoCountsDownInRealTimeThenPays) {
    Time::SetTimeScale(0.0f);  // the win panel stops game time while the video runs
    ios().ShowVideo(1);
    Run(0.2f);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_NE(OverlayText("Title").find("SIMULATED AD"), std::string::npos);
    EXPECT_NE(OverlayText("Placeholder").find("Placeholder"), std::string::npos);
    // The texts fit a 3 s advert with the rest rounded up: after 0.2 s 2.8 s remain and it shows
    // 3, after 1.7 s 1.3 s remain and it shows 2, and by 3.2 s it is over.
    EXPECT_EQ(OverlayText("Countdown"), "Closes in 3 s");
    Run(1.5f);
    EXPECT_EQ(OverlayText("Countdown"), "Closes in 2 s");
    EXPECT_EQ(PlayerPrefs::GetInt("Energy"), 0) << "paid only once watched";
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the host leaves the time scale alone";
    Run(1.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("Energy"), 30);
    EXPECT_EQ(Overlay(), nullptr) << "the overlay is hidden again";
    EXPECT_FALSE(host->showingAdvert());
}

TEST_F(DesktopHostTest, TheGameStandsStillWhileAnAdvertShowsAndRunsOnAfter) {
    Run(0.5f);
    double before = Time::time();
    // Makes sure the clock has moved, so the equality below does not merely compare two zeros.
    EXPECT_GT(before, 0.0);
    ios().ShowInsAD();
    Run(1.4f);
    EXPECT_EQ(Time::time(), before) << "no game time passes under the advert";
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // Asking with zero seconds moves no time along; it only shows that the advert is still up
    // after 1.4 s. The next 0.3 s end it.
    EXPECT_EQ(host->GameSecondsOf(0.0f), 0.0f) << "the advert still covers the game";
    Run(0.3f);
    EXPECT_EQ(Overlay(), nullptr);
    double after = Time::time();
    Run(0.5f);
    EXPECT_NEAR(Time::time(), after + 0.5, 1e-4) << "the game runs on once the advert is gone";
}

// The advert's own sound plays alone; the player's pause of the audio outlives it.
TEST_F(DesktopHostTest, TheGamesAudioWaitsWhileAnAdvertShows) {
    // Both starting states are tried because the host has to put back the state it found; simply
    // resuming the audio would pass the first round and fail the second.
    for (bool pausedBefore : {false, true}) {
        AudioSystem::SetPaused(pausedBefore);
        ios().ShowInsAD();
        Run(0.2f);
        EXPECT_TRUE(AudioSystem::paused()) << pausedBefore;
        Run(2.0f);
        ASSERT_EQ(Overlay() ? Overlay()->activeInHierarchy() : false, false);
        EXPECT_EQ(AudioSystem::paused(), pausedBefore);
    }
}

TEST_F(DesktopHostTest, OverlayCatchesThePointerOverTheWholeScreen) {
    ios().ShowInsAD();
    Run(0.2f);
    // Both points must hit Dim; a pointer that got past the overlay could press the game's own
    // controls underneath.
    GameObject* hit = EventSystem::Raycast({5.0f, 5.0f});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "Dim");
    hit = EventSystem::Raycast({640.0f, 360.0f});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "Dim");
}

TEST_F(DesktopHostTest, ShortAdvertsCallNothingBackAndAdvertsFollowOneAnother) {
    ios().Videoid = 2;  // an earlier video's number must not be paid by an interstitial
    ios().ShowInsAD();
    // Asked for while the interstitial is still up, so it has to wait. After 1.7 s the first
    // advert is gone and this one's title shows; after 3.4 s both are over.
    UIData::_Instance->ShowAdXX();
    Run(1.7f);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_NE(OverlayText("Title").find("Table-screen advertisement (form 1)"), std::string::npos);
    Run(1.7f);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("Energy"), 0);
}

TEST_F(DesktopHostTest, AdvertOutlivesASceneChangeAndStillPays) {
    ios().ShowVideo(1);
    Run(1.0f);
    // The scene changes 1 s into the video. The overlay must survive that, and the callback must
    // still find the kept bridge; 3.5 s in all is enough for the countdown to end.
    engine.RequestScene("Game");
    Run(2.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("Energy"), 30);
}

TEST_F(DesktopHostTest, QuitGameAsksTheFrontEndToQuitAndMirtStarIsLogged) {
    EXPECT_FALSE(host->quitRequested());
    UIData::_Instance->ZorvaStar();
    EXPECT_FALSE(host->quitRequested());
    UIData::_Instance->QuitGame();
    // Quitting only raises a flag for the front end to read, so the engine and this test carry on.
    EXPECT_TRUE(host->quitRequested());
    const auto& lines = engine.log().lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const LogLine& l) { return l.text == "Host: MirtStar"; }));
}

}  // namespace
