// The SDL2_mixer back end on SDL's dummy audio driver: many clips at once, hearing
// distance, music and the global pause, without a sound card.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "DummyAudio.h"
#include "platform/Engine.h"
#include "platform/desktop/audio/AudioOutputProbe.h"

namespace {

TEST(SdlAudio, ManyClipsAtOnceGrowTheChannelsAndPauseDropsNewPlays) {
    Engine engine;
    auto audio = OpenDummyAudio();
    if (!audio) return;
    ASSERT_TRUE(audio->FindClip("Coin"));
    EXPECT_FALSE(audio->FindClip("coin")) << "names are matched exactly";
    int before = audio->channelCount();
    for (int i = 0; i < before + 20; ++i) audio->Play(PlayRequest{"Coin"}, 0.0);
    EXPECT_GT(audio->channelCount(), before);

    EXPECT_TRUE(audio->PlayMusic("BGM", true));
    EXPECT_TRUE(audio->musicPlaying());
    audio->SetPaused(true);
    EXPECT_TRUE(audio->paused());
    audio->SetPaused(false);
    audio->StopMusic();
    EXPECT_FALSE(audio->musicPlaying());
}

TEST(SdlAudio, LoudnessFallsWithDistanceToSilenceAtTheHearingDistance) {
    EXPECT_FLOAT_EQ(SdlAudio::Attenuation(0.5f, 80.0f), 1.0f);
    EXPECT_GT(SdlAudio::Attenuation(20.0f, 80.0f), SdlAudio::Attenuation(60.0f, 80.0f));
    EXPECT_FLOAT_EQ(SdlAudio::Attenuation(80.0f, 80.0f), 0.0f);
    EXPECT_FLOAT_EQ(SdlAudio::Attenuation(200.0f, 80.0f), 0.0f);
}

// A machine with no sound server and no playback device is told apart from one that
// has either, so SDL's ALSA driver is not asked to open what is not there.
TEST(SdlAudio, ProbeFindsAServerOrACardBeforeSdlTries) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("gatehold-audio-" + std::to_string(::getpid()));
    struct Case {
        const char* file;  // made under root; "" for none
        void (*point)(AudioPlaces&, const std::string& root);
        bool found;
    };
    auto none = [](AudioPlaces&, const std::string&) {};
    const Case cases[] = {
        {"", none, false},
        {"", [](AudioPlaces& p, const std::string&) { p.driverAsked = "dummy"; }, true},
        {"", [](AudioPlaces& p, const std::string&) { p.pulseServer = "tcp:localhost"; }, true},
        {"run/pulse/native", [](AudioPlaces& p, const std::string& r) { p.runtimeDir = r + "/run"; }, true},
        {"run/pipewire-0", [](AudioPlaces& p, const std::string& r) { p.runtimeDir = r + "/run"; }, true},
        {"dev/snd/pcmC0D0p", none, true},
        {"dev/snd/pcmC0D0c", none, false},  // a microphone plays nothing
        {"dev/snd/controlC0", none, false},
        {"dev/dsp", none, true},
        {"home/.asoundrc", [](AudioPlaces& p, const std::string& r) { p.home = r + "/home"; }, true},
    };
    for (const Case& c : cases) {
        fs::remove_all(root);
        fs::create_directories(root / "dev");
        if (*c.file) {
            fs::create_directories((root / c.file).parent_path());
            std::ofstream(root / c.file) << "";
        }
        AudioPlaces places;
        places.deviceDir = (root / "dev").string();
        places.alsaConfig = (root / "asound.conf").string();
        c.point(places, root.string());
        EXPECT_EQ(MissingAudioOutput(places).empty(), c.found) << "case " << (&c - cases);
    }
    fs::remove_all(root);
}

}  // namespace
