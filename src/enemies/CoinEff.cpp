#include "enemies/CoinEff.h"

#include "battle/EnemyManager.h"
#include "progress/PrefKeys.h"
#include "progress/Wallet.h"

void CoinEff::TakeValue() {
    if (EnemyManager* spawner = EnemyManager::_Instance.get()) CoinValue = spawner->Coin;
}

// A purse at the int limit stays full instead of wrapping round.
void CoinEff::Credit() { prefs::Credit(prefs::Coin, CoinValue); }
