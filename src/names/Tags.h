// The tags by which the game's objects tell each other apart. An enemy is "Enemy" while
// no projectile is aimed at it, "Attack1" .. "Attack6" (by the firing turret's kind) or
// "Attack" (the practice shell) while one is, and "Die" once killed; the dying are never
// chosen as targets. The enemies' animation clips of the same spellings are clips, not
// tags, and are named where they are played.
#pragma once
#include <array>
#include <string_view>

namespace tags {

// The castle, the only thing enemy projectiles hit, and the camera the battle is seen by.
inline constexpr std::string_view kCastle = "My";
inline constexpr std::string_view kMainCamera = "MainCamera";

namespace enemy {
inline constexpr std::string_view kIdle = "Enemy";
inline constexpr std::string_view kDying = "Die";
// Aimed at by the practice shell, and by a projectile of turret kind k (entry k - 1).
inline constexpr std::string_view kAimed = "Attack";
inline constexpr std::array<std::string_view, 6> kAimedBy = {"Attack1", "Attack2", "Attack3",
                                                             "Attack4", "Attack5", "Attack6"};

// True for the eight tags an enemy carries while alive: "Enemy", "Attack", "Attack1" .. "Attack6".
constexpr bool IsEnemy(std::string_view tag) {
    if (tag == kIdle || tag == kAimed) return true;
    for (std::string_view aimed : kAimedBy)
        if (tag == aimed) return true;
    return false;
}
}  // namespace enemy

// The shop bar's slots and cards: an unlocked cell, a locked one, a warehouse slot, a
// card on a cell, a card in the warehouse.
namespace shop {
inline constexpr std::string_view kCell = "UCell";
inline constexpr std::string_view kLockedCell = "Lock";
inline constexpr std::string_view kDepot = "Depot";
inline constexpr std::string_view kCardOnCell = "UItem";
inline constexpr std::string_view kCardInWarehouse = "TaStore";
}  // namespace shop

}  // namespace tags
