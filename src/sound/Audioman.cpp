/*
 * Finds sound effects by name and plays them on a copy of the template or at the main camera.
 * Awake registers the component for the static helpers, and OnPlay broadcasts the clip to the new
 * copy, whose Audio component plays it and later destroys the copy.
 */
#include "sound/Audioman.h"

#include "names/Messages.h"
#include "platform/Audio.h"
#include "platform/AudioSource.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"

void Audioman::Awake() { _instance = this; }

void Audioman::OnDestroy() {
    // Clears the registration only if it is still this component's own, so a newer instance stays
    // registered.
    if (_instance.Is(this)) _instance = nullptr;
}

void Audioman::PlayHeard(std::string_view name) {
    if (Audioman* sound = Instance()) sound->OnPlay(name, kHearingDistance);
}

void Audioman::PlayButtonSound() { PlayHeard("Btn"); }

const AudioClip* Audioman::FindClip(std::string_view name) const {
    for (const AudioClip& clip : Clips)
        if (clip.name == name) return &clip;
    return nullptr;
}

void Audioman::OnPlay(std::string_view name, float distance) {
    const AudioClip* clip = FindClip(name);
    if (!clip) return;
    if (!Aus) {
        Debug::LogError("Audioman: the sound template Aus is not set");
        return;
    }
    GameObject& copy = Instantiate(Aus);
    // Set before the broadcast below, which starts the sound.
    if (auto* source = copy.GetComponentInChildren<AudioSource>(true)) source->maxDistance = distance;
    copy.BroadcastMessage(messages::sound::OnPlay, MessageArg{*clip});
}

void Audioman::Play(std::string_view name) {
    const AudioClip* clip = FindClip(name);
    if (!clip) return;
    Camera* camera = Camera::main();
    if (!camera) {
        Debug::LogWarning("Audioman: no main camera to play '" + std::string(name) + "' at");
        return;
    }
    AudioSystem::PlayClipAtPoint(*clip, camera->transform().position());
}
