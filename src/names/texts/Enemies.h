// Texts of one screen; see names/Texts.h for how texts are declared and found.
#pragma once
#include <array>

#include "names/texts/GameText.h"

namespace texts {

// Enemy kinds: their names, on the forecast and the Upgrades menu's enemies page.
namespace enemies {
inline constexpr std::array<const GameText*, 0> kAll{};
}  // namespace enemies

}  // namespace texts
