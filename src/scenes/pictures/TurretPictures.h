// The pictures of the shop bar and the turret panels: one picture per turret kind (a
// colour and a shape of its own, so a player tells the six apart at card size), the
// three looks of a slot, and the small info and close badges.
#pragma once
#include <array>

class PictureSet;

namespace pictures {

// Turret pictures by kind index 0..5: cannon, mortar, frost mortar, reaper, lightning, ricochet.
inline constexpr std::array<const char*, 6> kTurrets = {"turret_cannon", "turret_mortar", "turret_frost",
                                                         "turret_reaper", "turret_lightning", "turret_ricochet"};
// An unlocked cell slot, a locked one, a warehouse slot.
inline constexpr const char* kCellOpen = "cell_open";
inline constexpr const char* kCellLocked = "cell_locked";
inline constexpr const char* kDepotSlot = "depot_slot";
inline constexpr const char* kInfoBadge = "info_badge";
inline constexpr const char* kCloseBadge = "close_badge";

void RegisterTurretPictures(PictureSet& set);

}  // namespace pictures
