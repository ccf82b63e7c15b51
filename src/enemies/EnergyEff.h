// An energy pickup: pays 2 to 5 energy, drawn when its flight begins; the cap is kept
// by the battle's counters, not here.
#pragma once
#include "enemies/RewardPickup.h"

class EnergyEff final : public RewardPickup {
public:
    int EnergyValue = 0;

protected:
    const char* CounterPath() const override { return "Main Camera/Main Camera/Energy"; }
    void TakeValue() override;
    void Credit() override;
};
