// Texts of one screen; see names/Texts.h for how texts are declared and found.
#pragma once
#include <array>

#include "names/texts/GameText.h"

namespace texts {

// What is coming, under the level label.
namespace forecast {
inline constexpr GameText kWave{"Wave {}/{}", "第{}/{}波"};
inline constexpr GameText kLastWave{"Last wave {}/{}", "最后一波 {}/{}"};
inline constexpr GameText kNextCaption{"Next", "下一关", "Caption"};
inline constexpr GameText kBossNext{"Boss next level!", "下一关是首领！"};
inline constexpr std::array kAll{&kWave, &kLastWave, &kNextCaption, &kBossNext};
}  // namespace forecast

}  // namespace texts
