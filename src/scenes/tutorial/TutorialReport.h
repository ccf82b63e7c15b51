// The report's field "tutorial" (null outside the tutorial scene): the intro page shown
// ("Nun"), whether the highlight mask is up ("mask"), the path of the control it
// highlights ("highlight", null while the mask is down), the hint buttons on offer
// ("hints", paths), whether "Start" is there ("start"), and the once-only keys.
#pragma once

class Engine;

void AddTutorialReport(Engine& engine);
