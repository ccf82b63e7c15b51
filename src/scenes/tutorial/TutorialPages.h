// The tutorial's intro pages on the tutorial's canvas "Canvas", under "Intro": pages 0 to 2 ("Page0" ..
// "Page2": the castle, turrets and their cards, spells and energy) each dim the battle
// behind a card with a title, a picture and a short text, and the "next" button "Next"
// turns them; page 3 ("Page3", upgrades) is a card without the dimming, since the mask
// darkens the battle then, and its own button "ShowMe" leads to the first turret.
#pragma once
#include <vector>

#include "platform/Ref.h"

class GameObject;
class Image;
class Novice;

struct TutorialPages {
    // Page 0 first; only page 0 is shown at the start.
    std::vector<ObjectRef> pages;
    ObjectRef next;
    // The card of page 3, highlighted once the pages have been read.
    Image* lastCard = nullptr;
};

// Builds the pages on `canvas` ("Canvas"); their buttons call `novice`.
TutorialPages BuildTutorialPages(GameObject& canvas, Novice& novice);
