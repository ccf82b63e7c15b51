#include "sound/SoundTemplates.h"

#include "platform/Audio.h"
#include "platform/AudioSource.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "sound/Audio.h"
#include "sound/Audioman.h"

const std::vector<std::string>& GameSoundNames() {
    // clang-format off
    static const std::vector<std::string> names = {
        "st", "lang", "She", "bf", "Coin", "t1-1", "t1-2", "t2-1", "t2-2", "t3-1", "t3-2", "t4-1", "t4-2",
        "Btn", "Xl", "ZY", "YS", "Bing", "ScoreMedium_SFX", "VOC_Warrior_Combo_001"};
    // clang-format on
    return names;
}

TemplateRef SoundTemplate(const std::string& name) {
    // Flat: every effect is heard at full volume wherever the camera looks, like the
    // sounds of a phone game; the hearing distance is still set on each copy.
    return TemplateRef::Make(name, [](GameObject& root) {
        root.AddComponent<AudioSource>();
        root.AddComponent<Audio>();
    });
}

std::vector<AudioClip> GameSoundClips() {
    std::vector<AudioClip> clips;
    for (const std::string& name : GameSoundNames()) {
        if (auto clip = AudioSystem::FindClip(name))
            clips.push_back(*clip);
        else
            Debug::LogWarning("Sound clip '" + name + "' is missing from the data folder");
    }
    return clips;
}

void SetUpAudioman(Audioman& audioman) {
    audioman.Clips = GameSoundClips();
    audioman.Aus = SoundTemplate("Aus");
}
