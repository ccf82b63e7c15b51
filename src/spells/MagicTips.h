// The tip line of the spells: a text of the battle interface that shows why a cast was
// refused ("Skill cooling", "MP Low") for one second; a new tip restarts the second.
// It sits on the text's own object and hides and shows that text.
#pragma once
#include <string>

#include "common/SceneInstance.h"
#include "names/Messages.h"
#include "platform/Component.h"
#include "platform/Message.h"

class MagicTips : public Component {
public:
    static inline SceneInstance<MagicTips> _Instance;
    // How long a tip stays.
    static constexpr float kShowSeconds = 1.0f;

    void Awake() override;
    // Shows `st` and hides it kShowSeconds later, whatever tip came before.
    void ShowMagicTips(std::string st);
    void Close();

    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::spell_tips, MagicTips, ShowMagicTips),
                     ON_NAMED_MESSAGE(messages::spell_tips, MagicTips, Close))
};
