/*
 * Rolls the pickup's energy once and credits that stored roll on arrival.
 */
#include "enemies/EnergyEff.h"

#include "platform/Random.h"
#include "progress/PrefKeys.h"
#include "progress/Wallet.h"

void EnergyEff::TakeValue() { EnergyValue = Random::Range(2, 6); }

void EnergyEff::Credit() { prefs::Credit(prefs::Energy, EnergyValue); }
