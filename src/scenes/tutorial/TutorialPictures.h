// The pictures the tutorial's intro pages add to those of the battle screen: the castle
// under attack with its hit-point bar, and the gold arrow of an upgrade.
#pragma once

class PictureSet;

namespace pictures {

inline constexpr const char* kTutorialCastle = "tutorial_castle";
inline constexpr const char* kTutorialUpgrade = "tutorial_upgrade";

// Adds both pictures to the set.
void RegisterTutorialPictures(PictureSet& set);

}  // namespace pictures
