// Put on an interface object (a panel), it asks for an interstitial advert each time
// the object is shown; IosData's throttle keeps it to one a second.
#pragma once
#include "platform/Component.h"

class ShowInsAD : public Component {
public:
    void OnEnable() override;
};
