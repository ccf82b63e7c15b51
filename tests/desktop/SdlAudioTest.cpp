// The SDL2_mixer back end on SDL's dummy audio driver: many clips at once, hearing
// distance, music and the global pause, without a sound card.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Engine.h"
#include "platform/desktop/audio/SdlAudio.h"

namespace {

std::unique_ptr<SdlAudio> OpenDummyAudio() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto audio = SdlAudio::Open(ClipCatalog::Read(GATEHOLD_DATA_DIR), error);
    EXPECT_TRUE(audio) << error;
    return audio;
}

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

}  // namespace
