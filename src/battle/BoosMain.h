// The boss banner shown when a boss level begins: it hides itself once its clip
// "BoosAnimation" has nearly played, and at the latest 5 seconds after it appeared.
#pragma once
#include "names/Messages.h"
#include "platform/Component.h"
#include "platform/Message.h"
#include "platform/Ref.h"

class Animator;

class BoosMain : public Component {
public:
    static constexpr float kLongestShow = 5.0f;

    Ref<Animator> Anima;

    void OnEnable() override;
    void Update() override;
    void Close();

    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::boss_banner, BoosMain, Close))
};
