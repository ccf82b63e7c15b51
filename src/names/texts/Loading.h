// Texts of one screen; see names/Texts.h for how texts are declared and found.
#pragma once
#include <array>

#include "names/texts/GameText.h"

namespace texts {

// The first scene.
namespace loading {
inline constexpr GameText kSubtitle{"Hold the gates. Guard the castle.", "守住城门，保卫城堡。"};
inline constexpr GameText kLoading{"Loading...", "加载中……"};
inline constexpr std::array kAll{&kSubtitle, &kLoading};
}  // namespace loading

}  // namespace texts
