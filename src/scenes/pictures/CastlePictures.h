// The pictures of the castle tiers, one per tier 1..5, drawn as the castle seen from
// the front: the keep and its towers, then what each tier adds (a palisade, a stone
// wall with its gate, round towers, banners, gold), so the five read as a climb.
#pragma once
#include <array>

class PictureSet;

namespace pictures {

// By tier index 0..4 (tiers 1..5).
inline constexpr std::array<const char*, 5> kCastleTiers = {"castle_tier1", "castle_tier2", "castle_tier3",
                                                              "castle_tier4", "castle_tier5"};

void RegisterCastlePictures(PictureSet& set);

}  // namespace pictures
