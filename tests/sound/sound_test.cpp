// Sound effects by name on short-lived copies of the sound template, the test sounds at
// the camera, the sound button's global pause, and the music player.
#include <gtest/gtest.h>

#include "names/Tags.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "sound/Audio.h"
#include "sound/AudioUI.h"
#include "sound/Audioman.h"
#include "sound/MusicPlayer.h"
#include "sound/SoundTemplates.h"

namespace {

// Runs an engine frame by frame and checks what the sound components ask the audio backend to
// play. SetUp makes one Audioman with a small clip table and a template named "Aus"; the tests
// then trigger sounds and read two records: the plays the recording backend collected, and the
// live root objects named like the template. Step moves game time on in frames of 0.05 s, so the
// clip lengths are checked by counting frames. The pause and music tests add their own button,
// scene or player to the same engine.
constexpr float kDt = 0.05f;

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This silences the echo, not the record: the tests still read log().errors().
        engine.log().SetEcho(false);
        audioman = &GameObject::Create("Audioman").AddComponent<Audioman>();
        // "Coin" stands twice with different lengths, so the length found on a copy, 0.3 or 0.9,
        // tells which entry was chosen.
        audioman->Clips = {{"Coin", 0.3f}, {"Btn", 0.06f}, {"Coin", 0.9f}, {"t1-1", 0.2f}};
        audioman->Aus = SoundTemplate("Aus");
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine.RunFrame(kDt);
    }
    // The cast is unchecked, so the engine must have been given a RecordingAudio. The list keeps
    // growing during a test; compare with an earlier size when sounds were played before.
    const std::vector<RecordedPlay>& plays() { return static_cast<RecordingAudio&>(engine.audio()).plays(); }
    // Looks through the scene's roots alone, so a copy made as a child of something would be
    // missed. Copies already marked for destruction are skipped.
    std::vector<GameObject*> Copies() {
        std::vector<GameObject*> copies;
        for (GameObject* root : engine.roots())
            if (root->name() == "Aus" && !root->destroyPending()) copies.push_back(root);
        return copies;
    }

    Engine engine;
    Audioman* audioman = nullptr;
};

TEST_F(SoundTest, ClipIsFoundByExactNameAndTheFirstOfEqualNamesWins) {
    struct Case {
        const char* name;
        bool plays;
        float length;
    };
    // The refused names differ in case, stop one letter short, or are empty. Their length is not
    // read, as the loop goes on to the next row first.
    const Case cases[] = {{"Coin", true, 0.3f}, {"Btn", true, 0.06f}, {"coin", false, 0},
                          {"COIN", false, 0},   {"Coi", false, 0},    {"", false, 0}};
    for (const Case& c : cases) {
        size_t before = plays().size();
        audioman->OnPlay(c.name, 80);
        std::vector<GameObject*> copies = Copies();
        ASSERT_EQ(copies.size(), c.plays ? 1u : 0u) << c.name;
        ASSERT_EQ(plays().size(), before + (c.plays ? 1 : 0)) << c.name;
        if (!c.plays) continue;
        EXPECT_EQ(plays().back().clip, c.name);
        EXPECT_FLOAT_EQ(copies[0]->GetComponent<Audio>()->Clip.length, c.length) << c.name;
        // 30 frames are 1.5 s, well past the 0.3 s of the longest clip played here, so the next
        // row starts counting copies from none.
        Step(30);  // let the copy go
    }
    // An unknown name is refused silently, unlike a missing template, which logs an error.
    EXPECT_TRUE(engine.log().errors().empty());
}

TEST_F(SoundTest, PlaysInOneFrameOverlapAndEachCopyLivesItsClipLengthInGameTime) {
    audioman->OnPlay("Coin", 80);
    audioman->OnPlay("Coin", 80);
    audioman->OnPlay("t1-1", 80);
    ASSERT_EQ(Copies().size(), 3u);
    ASSERT_EQ(plays().size(), 3u);
    for (GameObject* copy : Copies()) EXPECT_FLOAT_EQ(copy->GetComponent<AudioSource>()->maxDistance, 80.0f);
    EXPECT_EQ(Copies()[0]->transform().parent(), nullptr);

    // The lengths end at four frames (0.2 s) and six frames (0.3 s). The checks after three, five
    // and seven frames keep off those, so rounding in the summed time cannot decide the result.
    Step(3);  // 0.15 s
    EXPECT_EQ(Copies().size(), 3u);
    Step(2);  // 0.25 s: the 0.2 s launch sound is gone
    EXPECT_EQ(Copies().size(), 2u);
    Step(2);  // 0.35 s
    EXPECT_TRUE(Copies().empty());
}

TEST_F(SoundTest, CopiesStayWhileGameTimeStandsStill) {
    audioman->OnPlay("Coin", 80);
    Step(2);
    Time::SetTimeScale(0.0f);
    // The copy has used 0.1 s of its 0.3 s, and these frames add nothing at time scale 0.
    // Afterwards three frames bring it to 0.25 s, still alive, and two more to 0.35 s, gone.
    Step(200);  // ten seconds of real time
    EXPECT_EQ(Copies().size(), 1u);
    Time::SetTimeScale(1.0f);
    Step(3);
    EXPECT_EQ(Copies().size(), 1u);
    Step(2);
    EXPECT_TRUE(Copies().empty());
}

TEST_F(SoundTest, TestSoundsPlayOnceAtTheMainCamera) {
    audioman->Play("Coin");
    EXPECT_TRUE(plays().empty()) << "no camera, nothing to play at";

    GameObject& camera = GameObject::Create("Main Camera");
    camera.SetTag(std::string(tags::kMainCamera));
    camera.AddComponent<Camera>();
    camera.transform().SetPosition({4.0f, 30.0f, -20.0f});
    audioman->Play("Btn");
    // The wrong case must add no play, so the count below stays at one.
    audioman->Play("btn");
    ASSERT_EQ(plays().size(), 1u);
    EXPECT_EQ(plays()[0].clip, "Btn");
    EXPECT_TRUE(plays()[0].positional);
    EXPECT_EQ(plays()[0].position, glm::vec3(4.0f, 30.0f, -20.0f));
    EXPECT_TRUE(Copies().empty()) << "a one-shot needs no template copy";
}

TEST_F(SoundTest, MissingTemplateIsAnErrorAndPlaysNothing) {
    // "Coin" is in the clip table, so the empty template is the one reason left for the refusal.
    audioman->Aus = TemplateRef();
    audioman->OnPlay("Coin", 80);
    EXPECT_TRUE(plays().empty());
    EXPECT_EQ(engine.log().errors().size(), 1u);
}

TEST_F(SoundTest, InstanceIsTheLatestAudiomanAndEmptyOnceItIsGone) {
    EXPECT_EQ(Audioman::Instance(), audioman);
    auto& second = GameObject::Create("Audioman 2").AddComponent<Audioman>();
    EXPECT_EQ(Audioman::Instance(), &second);
    Destroy(&second.gameObject());
    // The destruction is carried out by the frame. The instance is then null although the first
    // Audioman still lives: there is no falling back to it.
    Step(1);
    EXPECT_EQ(Audioman::Instance(), nullptr);
}

TEST_F(SoundTest, SoundButtonSwitchesTheGlobalPauseAndItsIndicator) {
    GameObject& indicator = GameObject::Create("soundOff");
    auto& button = GameObject::Create("SoundBtn").AddComponent<AudioUI>();
    button.soundOff = &indicator;
    // The indicator must be assigned before this frame, in which the button starts and hides it.
    Step(1);
    EXPECT_FALSE(indicator.activeSelf()) << "sound is on at the start of a run";

    button.SoundOnOff();
    EXPECT_TRUE(AudioSystem::paused());
    EXPECT_TRUE(indicator.activeSelf());
    button.SoundOnOff();
    EXPECT_FALSE(AudioSystem::paused());
    EXPECT_FALSE(indicator.activeSelf());
}

TEST_F(SoundTest, PauseOutlivesASceneChangeAndTheNewButtonShowsIt) {
    engine.scenes().Register("Game", [] {
        GameObject& indicator = GameObject::Create("soundOff");
        // Built hidden, so an active indicator at the end of the test can come only from the
        // button's own start.
        indicator.SetActive(false);
        GameObject::Create("SoundBtn").AddComponent<AudioUI>().soundOff = &indicator;
    });
    ASSERT_TRUE(engine.LoadSceneNow("Game"));
    Step(1);
    GameObject::Find("SoundBtn")->GetComponent<AudioUI>()->SoundOnOff();
    ASSERT_TRUE(AudioSystem::paused());

    // The request takes effect in the next frame. That frame builds the new scene but leaves its
    // button unstarted; the one after starts it. Hence the two single steps with a check between
    // them.
    engine.RequestScene("Game");
    Step(1);
    AudioUI* button = GameObject::Find("SoundBtn")->GetComponent<AudioUI>();
    ASSERT_FALSE(button->started());
    Step(1);
    EXPECT_TRUE(button->soundOff->activeSelf()) << "the new scene's button reads the pause on start";
    EXPECT_TRUE(AudioSystem::paused());
}

TEST_F(SoundTest, MusicPlayerPlaysAnyClipOnACopyOfItsTemplate) {
    auto& player = GameObject::Create("Music").AddComponent<MusicPlayer>();
    EXPECT_TRUE(MusicPlayer::_Instance.Is(&player));
    player.ga = SoundTemplate("ga");
    // The clip is handed over whole and is not in the Audioman's table, so no lookup by name is
    // involved.
    player.PlayMusic({"BGM", 6.4f});
    ASSERT_EQ(plays().size(), 1u);
    EXPECT_EQ(plays()[0].clip, "BGM");
    GameObject* copy = GameObject::Find("ga");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<Audio>()->Clip.name, "BGM");
}

}  // namespace
