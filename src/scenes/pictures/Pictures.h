// The named pictures of the battle and title screens, drawn in vector shapes. The
// content registers them once with the engine's picture set; images name them.
#pragma once

class PictureSet;

namespace pictures {

inline constexpr const char* kPanel = "panel";
inline constexpr const char* kButton = "button";
inline constexpr const char* kCoin = "coin";
inline constexpr const char* kEnergy = "energy";
inline constexpr const char* kBossSkull = "boss_skull";
inline constexpr const char* kClock = "clock";
inline constexpr const char* kBanner = "banner";
inline constexpr const char* kCrest = "crest";

// Adds every picture above to the set.
void RegisterBattlePictures(PictureSet& set);

}  // namespace pictures
