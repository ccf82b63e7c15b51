// Texts of one screen; see names/Texts.h for how texts are declared and found.
#pragma once
#include <array>

#include "names/texts/GameText.h"

namespace texts {

// The win panel.
namespace win {
inline constexpr GameText kTitle{"Victory!", "胜利！"};
inline constexpr GameText kReward{"Six levels held: take {} energy", "守住了六关：领取{}点能量"};
inline constexpr GameText kVideo{"Watch a video for {} energy", "观看视频获得{}点能量"};
inline constexpr GameText kClaim{"Claim", "领取"};
inline constexpr std::array kAll{&kTitle, &kReward, &kVideo, &kClaim};
}  // namespace win

}  // namespace texts
