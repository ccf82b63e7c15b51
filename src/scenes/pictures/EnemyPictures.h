// The pictures of the enemy kinds, one for each kind and one for its boss version (in
// a gold frame, with a crown): a figure drawn from the kind's look (build, colours,
// headgear, weapon, shield), so the forecast and the Upgrades menu show the enemy the
// player meets on the field.
#pragma once
#include <string>

class PictureSet;

namespace pictures {

// The picture's name for kind 0..20, its boss version when `boss`.
std::string EnemyPicture(int kind, bool boss);

// Adds the 42 enemy pictures to the set, unless it has them already.
void RegisterEnemyPictures(PictureSet& set);

}  // namespace pictures
