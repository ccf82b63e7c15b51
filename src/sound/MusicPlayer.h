// Plays any clip on a fresh copy of its sound template, the same way as Audioman does
// for sound effects; the game itself never calls it.
#pragma once
#include "common/SceneInstance.h"
#include "names/Messages.h"
#include "platform/Component.h"
#include "platform/Message.h"
#include "platform/Template.h"

class MusicPlayer : public Component {
public:
    static inline SceneInstance<MusicPlayer> _Instance;
    TemplateRef ga;

    void Awake() override;
    void OnDestroy() override;
    void PlayMusic(AudioClip clip);

    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::sound, MusicPlayer, PlayMusic))
};
