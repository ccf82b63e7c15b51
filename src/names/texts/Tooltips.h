// Texts of one screen; see names/Texts.h for how texts are declared and found.
#pragma once
#include <array>

#include "names/texts/GameText.h"

namespace texts {

// What each control is, shown when the pointer rests on it (a long press on touch).
namespace tooltips {
inline constexpr std::array<const GameText*, 0> kAll{};
}  // namespace tooltips

}  // namespace texts
