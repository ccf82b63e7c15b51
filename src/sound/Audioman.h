// The one player of the game's sound effects: holds every clip by name and plays one
// on a fresh copy of the sound template `Aus` (or, for test sounds, once at the main
// camera). Every caller passes its sound by name: Audioman::Instance()->OnPlay("Coin", 80).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "common/SceneInstance.h"
#include "platform/Component.h"
#include "platform/Message.h"
#include "platform/Template.h"

class Audioman : public Component {
public:
    static inline SceneInstance<Audioman> _instance;
    // All sound effects; a clip is addressed by its name, the first of equal names wins.
    std::vector<AudioClip> Clips;
    // Sound template: a sound source plus an Audio component.
    TemplateRef Aus;

    // How far every sound the game plays by name is heard.
    static constexpr float kHearingDistance = 80.0f;

    // The registered instance, or null when the scene has none.
    static Audioman* Instance() { return _instance.get(); }
    // Plays the clip called `name` through the registered instance, heard
    // kHearingDistance far; nothing when the scene has no Audioman.
    static void PlayHeard(std::string_view name);
    // The click every button of the panels and menus makes ("Btn").
    static void PlayButtonSound();

    void Awake() override;
    void OnDestroy() override;
    // Plays the clip called `name` on a new copy of Aus, heard up to `distance` units.
    // An unknown name plays nothing.
    void OnPlay(std::string_view name, float distance);
    // Plays the clip called `name` once at the main camera's position, at full volume.
    void Play(std::string_view name);

private:
    const AudioClip* FindClip(std::string_view name) const;
};
