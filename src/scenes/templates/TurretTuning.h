// The values of the turret and projectile templates that the turrets' code leaves to the
// scene, in one place: docs/turrets.md gives the reason for each; change the two together.
#pragma once

namespace turret_tuning {

// Every turret fires: nothing in the game uses the laser switch.
inline constexpr bool kUseLaser = false;
// Enemies aimed at per attack by the mortar, the frost mortar and the reaper, whose
// tables have no such column: one shell per attack, as the tables' balance assumes.
inline constexpr float kAreaKindsVolley = 1.0f;
// Height of the range capsules: a column, so that an enemy is in range by its distance
// on the ground alone, at any range a table reaches (up to 25) and any height.
inline constexpr float kRangeColumnHeight = 80.0f;

// Flight speeds in units per second. The farthest shot of the last level (range 24)
// flies its arc well inside the 2 seconds a projectile lives.
inline constexpr float kCannonShellSpeed = 20.0f;
inline constexpr float kMortarShellSpeed = 16.0f;
inline constexpr float kFrostShellSpeed = 16.0f;
inline constexpr float kReaperShardSpeed = 20.0f;
inline constexpr float kOrbSpeed = 16.0f;
// The ricochet orb's volume: after a hit it hops on to an enemy inside this radius, so
// a chain runs through neighbours in a crowd but never jumps across the field.
inline constexpr float kBounceRadius = 4.0f;
// The volumes of the reaper's shard and the lightning strike, which only collect
// enemies that nothing reads.
inline constexpr float kContactRadius = 0.5f;
// The blast volumes of the two mortars before the shell takes its turret's blast radius.
inline constexpr float kBlastRadiusAtStart = 2.0f;

}  // namespace turret_tuning
