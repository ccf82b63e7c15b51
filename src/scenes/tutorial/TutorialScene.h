// The tutorial scene "GreenHand": the battle screen of "Game" with everything on it,
// plus the tutorial on its own canvas "Canvas" over "Canvasui": the highlight mask, the
// intro pages and their "next" button, the hint cards and the closing card,
// the "Start" control that leads to "Game", and Novice with its steps wired to the
// real battle controls. The order of the steps is written in docs/tutorial.md.
#pragma once

void BuildTutorialScene();
