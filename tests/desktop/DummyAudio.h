// The SDL2_mixer back end opened on SDL's dummy driver with the game's clips, for the
// audio tests that need no sound card.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/desktop/audio/SdlAudio.h"

// The back end, or null (with a test failure) when it cannot open.
inline std::unique_ptr<SdlAudio> OpenDummyAudio() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto audio = SdlAudio::Open(ClipCatalog::Read(GATEHOLD_DATA_DIR), error);
    EXPECT_TRUE(audio) << error;
    return audio;
}
