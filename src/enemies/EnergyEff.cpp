/*
 * Draws the amount once per flight and adds it to the saved energy.
 */
#include "enemies/EnergyEff.h"

#include "platform/Random.h"
#include "progress/PrefKeys.h"

void EnergyEff::TakeValue() { EnergyValue = Random::Range(2, 6); }

void EnergyEff::Credit() { prefs::Energy.Set(prefs::Energy.Get() + EnergyValue); }
