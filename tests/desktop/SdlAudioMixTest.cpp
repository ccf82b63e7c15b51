// The player's side of the SDL2_mixer back end on SDL's dummy driver: the pause holds
// the clips that play and lets a panel's click be heard, apart from the global pause;
// the volumes and mute reach the mixer.
#include <gtest/gtest.h>

#include "DummyAudio.h"
#include "platform/Engine.h"

namespace {

TEST(SdlAudioMix, ThePlayersPauseHoldsWhatPlaysAndNeverLiftsTheGlobalPause) {
    Engine engine;
    auto audio = OpenDummyAudio();
    if (!audio) return;
    for (int n = 0; n < 3; ++n) audio->Play(PlayRequest{"Coin"}, 0.0);
    audio->SetHeld(true);
    EXPECT_EQ(audio->pausedChannels(), 3);
    audio->Play(PlayRequest{"Btn"}, 0.0);
    EXPECT_EQ(audio->pausedChannels(), 3) << "a click under the pause is heard";
    audio->SetPaused(true);
    audio->SetPaused(false);
    EXPECT_GE(audio->pausedChannels(), 3) << "lifting the global pause leaves the held clips held";
    audio->SetPaused(true);
    audio->SetHeld(false);
    EXPECT_GE(audio->pausedChannels(), 3) << "lifting the player's pause leaves the global pause on";
    EXPECT_TRUE(audio->paused());
    audio->SetPaused(false);
    EXPECT_EQ(audio->pausedChannels(), 0);
}

TEST(SdlAudioMix, VolumesAndMuteReachTheMixer) {
    Engine engine;
    auto audio = OpenDummyAudio();
    if (!audio) return;
    audio->SetMix(AudioMix{0.5f, 0.25f, 1.0f, false});
    EXPECT_EQ(audio->effectsVolume(), 64);
    EXPECT_EQ(audio->musicVolume(), 16);
    audio->SetMix(AudioMix{0.5f, 0.25f, 1.0f, true});
    EXPECT_EQ(audio->effectsVolume(), 0);
    EXPECT_EQ(audio->musicVolume(), 0);
    EXPECT_FALSE(audio->paused()) << "mute is not the global pause";
    audio->SetMix(AudioMix{});
    EXPECT_EQ(audio->effectsVolume(), 128);
}

}  // namespace
