#include "battle/NextBattle.h"

#include <algorithm>
#include <cmath>

#include "battle/My.h"
#include "progress/PrefKeys.h"

namespace next_battle {
namespace {

// The bootstrap of the next battle deletes the progress keys: their readers' defaults apply.
bool ProgressWiped() { return prefs::Init.Get() == prefs::kInitTutorial; }

int Stored(prefs::IntKey key) { return ProgressWiped() ? key.defaultValue : key.Get(); }

}  // namespace

int Level() { return std::max(1, Stored(prefs::Leve)); }

long long CastleHp() { return std::llround(My::StartingHp(Stored(prefs::BigCB), Stored(prefs::MyHP))); }

}  // namespace next_battle
