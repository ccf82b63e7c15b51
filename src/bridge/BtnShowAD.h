// An advert button whose handler does nothing (the button is kept for its looks).
#pragma once
#include "names/Messages.h"
#include "platform/Component.h"

class BtnShowAD : public Component {
public:
    void BtnShowInsAd();

    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::ad_button, BtnShowAD, BtnShowInsAd))
};
