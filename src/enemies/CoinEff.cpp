/*
 * Takes the coin value from the enemy manager and adds it to the saved total.
 */
#include "enemies/CoinEff.h"

#include "battle/EnemyManager.h"
#include "progress/PrefKeys.h"

void CoinEff::TakeValue() {
    if (EnemyManager* spawner = EnemyManager::_Instance.get()) CoinValue = spawner->Coin;
}

void CoinEff::Credit() { prefs::Coin.Set(prefs::Coin.Get() + CoinValue); }
