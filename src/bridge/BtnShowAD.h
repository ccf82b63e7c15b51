// An advert button whose handler does nothing (the button is kept for its looks).
#pragma once
#include "platform/Component.h"

class BtnShowAD : public Component {
public:
    void BtnShowInsAd();

    MESSAGE_HANDLERS(ON_MESSAGE(BtnShowAD, BtnShowInsAd))
};
