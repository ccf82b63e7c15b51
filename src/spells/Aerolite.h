// The meteor of the third spell: it falls straight down at `Speed`, and the first time
// it is below -0.2 it leaves its impact effect and deals the spell's damage to every
// enemy then inside the aim marker, which goes 0.2 s later. Magic3Plan removes the
// meteor 5 seconds after the cast; one that has not landed by then deals nothing.
#pragma once
#include "platform/Component.h"
#include "platform/Template.h"

class Aerolite : public Component {
public:
    // Height below which the meteor has landed.
    static constexpr float kGroundLevel = -0.2f;
    // How long the aim marker outlasts the landing (or the meteor).
    static constexpr float kMarkerLinger = 0.2f;

    TemplateRef AeroliteBoobEff;
    // Units per second; above 4.04 the fall of 20.2 units ends within the 5 seconds.
    float Speed = 0.0f;
    // True until the meteor has landed.
    bool isTrigger = true;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Land();
    static void RemoveMarker();
};
