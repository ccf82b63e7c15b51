// What the battle after a game over starts with, as the game-over panel tells it. The
// countdown and "Again" load the scene "Game" again: its bootstrap first wipes every
// progress key when the stored state is the tutorial's (the showcase battle's stock
// goes), and its spawner then enters the stored level "Leve" (1 when below 1), with a
// new castle at the full hit points of the stored castle keys.
#pragma once

namespace next_battle {

// The level the next battle starts at.
int Level();
// The hit points its castle starts with, whole.
long long CastleHp();

}  // namespace next_battle
