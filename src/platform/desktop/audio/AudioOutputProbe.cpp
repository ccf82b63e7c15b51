/*
 * Decides from environment variables and the file system alone whether trying to open audio is
 * worthwhile. FromEnvironment collects the places to look in, and MissingAudioOutput goes through
 * them until one gives a sign of an output. It opens no device or socket, so a hit means only that
 * a try makes sense.
 */
#include "platform/desktop/audio/AudioOutputProbe.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable and an empty one are treated alike.
    return value ? value : "";
}

bool Exists(const std::string& dir, const char* name) {
    std::error_code ec;
    // Without the empty check the name would be looked up in the current directory. The error code
    // keeps a failed lookup from throwing; it counts as absent.
    return !dir.empty() && fs::exists(fs::path(dir) / name, ec);
}

bool SoundServerSocket(const AudioPlaces& places) {
    return !places.pulseServer.empty() || Exists(places.runtimeDir, "pulse/native") ||
           Exists(places.runtimeDir, "pipewire-0") || Exists(places.pipewireRuntimeDir, "pipewire-0");
}

// ALSA names a card's playback devices pcmC<card>D<device>p.
bool AlsaPlaybackDevice(const std::string& deviceDir) {
    std::error_code ec;
    // If the directory cannot be opened, the iterator equals the end and the loop does not run.
    for (const auto& entry : fs::directory_iterator(fs::path(deviceDir) / "snd", ec)) {
        std::string name = entry.path().filename().string();
        // pcmC0D0p matches, while the capture device pcmC0D0c does not.
        if (name.starts_with("pcmC") && name.ends_with("p")) return true;
    }
    return false;
}

// A configured ALSA device may lead anywhere (a network sink, a plug-in), so it is tried.
bool AlsaConfigured(const AudioPlaces& places) {
    std::error_code ec;
    return fs::exists(places.alsaConfig, ec) || Exists(places.home, ".asoundrc");
}

}  // namespace

AudioPlaces AudioPlaces::FromEnvironment() {
    // deviceDir and alsaConfig keep their defaults; no variable sets them.
    AudioPlaces places;
    places.driverAsked = Variable("SDL_AUDIODRIVER");
    places.pulseServer = Variable("PULSE_SERVER");
    places.runtimeDir = Variable("XDG_RUNTIME_DIR");
    places.pipewireRuntimeDir = Variable("PIPEWIRE_RUNTIME_DIR");
    places.home = Variable("HOME");
    return places;
}

std::string MissingAudioOutput(const AudioPlaces& places) {
    if (!places.driverAsked.empty() || SoundServerSocket(places) || AlsaPlaybackDevice(places.deviceDir) ||
        Exists(places.deviceDir, "dsp") || AlsaConfigured(places))
        return "";
    return "no sound server and no sound card";
}
