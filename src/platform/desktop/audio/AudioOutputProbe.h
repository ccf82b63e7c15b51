// Looks for anything that could play the game's sound before SDL opens its audio
// drivers: a sound server's socket or a sound card. On a machine with neither, SDL's
// ALSA driver fills the terminal with the library's errors, so the front end does not
// try there. Where the probe finds something, SDL still decides whether it works.
#pragma once
#include <string>

// Where a sound server or card shows itself; FromEnvironment() reads the live system.
struct AudioPlaces {
    std::string driverAsked;         // SDL_AUDIODRIVER: the player chose a driver
    std::string pulseServer;         // PULSE_SERVER
    std::string runtimeDir;          // XDG_RUNTIME_DIR: pulse/native, pipewire-0
    std::string pipewireRuntimeDir;  // PIPEWIRE_RUNTIME_DIR
    std::string home;                // HOME: a user's .asoundrc
    std::string deviceDir = "/dev";  // snd/pcmC*D*p (ALSA playback), dsp (OSS)
    std::string alsaConfig = "/etc/asound.conf";

    static AudioPlaces FromEnvironment();
};

// Empty when a sound output may be there; otherwise why there is none.
std::string MissingAudioOutput(const AudioPlaces& places);
