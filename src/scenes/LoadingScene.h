// The first scene: the title screen with the game's name, shown while Loading waits
// its 3 seconds before it opens the tutorial or the battle.
#pragma once

void BuildLoadingScene();
