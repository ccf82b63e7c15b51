// A coin pickup: pays the coin value of the level that is current when its flight begins.
#pragma once
#include "enemies/RewardPickup.h"

class CoinEff final : public RewardPickup {
public:
    int CoinValue = 0;

protected:
    const char* CounterPath() const override { return "Main Camera/Main Camera/Coin"; }
    void TakeValue() override;
    void Credit() override;
};
