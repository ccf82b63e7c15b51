// The win panel the spawner opens at the start of every block of six levels, while
// time stands still: it grants energy at once, or more through a rewarded video, and
// lets time run again.
#pragma once
#include "common/SceneInstance.h"
#include "names/Messages.h"
#include "platform/Component.h"
#include "platform/Message.h"
#include "platform/Ref.h"

class Toggle;

class GameWin : public Component {
public:
    // Energy granted at once, and by the rewarded video (paid by the bridge).
    static constexpr int kDirectEnergy = 30;
    static constexpr int kVideoNumber = 2;

    // On: the reward is taken through a rewarded video.
    Ref<Toggle> MyTogg;
    static inline SceneInstance<GameWin> _Instance;

    void Awake() override;
    void OnEnable() override;
    // The panel's button.
    void Btn();
    // Closes the panel and lets time run; also called by the bridge after the video.
    void Call();

    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::game_win, GameWin, Btn),
                     ON_NAMED_MESSAGE(messages::game_win, GameWin, Call))
};
