// Content of the sound subsystem for the scene builders: the sound template that
// Audioman (`Aus`) and MusicPlayer (`ga`) copy for every sound, and the game's clips.
#pragma once
#include <string>
#include <vector>

#include "platform/Message.h"
#include "platform/Template.h"

class Audioman;

// The clip names the game plays, in the order Audioman's Clips lists them.
const std::vector<std::string>& GameSoundNames();
// The name of the background music clip, for MusicPlayer or the front end's music track.
inline constexpr const char* kBackgroundMusicClip = "BGM";

// A sound template: a flat (non-spatial) sound source at full volume and an Audio component.
TemplateRef SoundTemplate(const std::string& name = "Aus");
// The clips of GameSoundNames() that the audio back end knows; missing ones are logged.
std::vector<AudioClip> GameSoundClips();
// Sets Audioman's editor values: Clips = GameSoundClips(), Aus = SoundTemplate("Aus").
void SetUpAudioman(Audioman& audioman);
