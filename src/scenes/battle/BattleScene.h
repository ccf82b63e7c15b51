// The battle scene: the bootstrap, sound and bridge objects, the battlefield with the
// castle and the camera rig, the wave spawner with the enemy templates, and the
// interface canvas, wired together as an editor would. "Game" is built by it, and
// "GreenHand" builds it before adding the tutorial.
#pragma once

void BuildBattleScene();
