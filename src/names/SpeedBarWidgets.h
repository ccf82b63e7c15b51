// The game-speed bar "SpeedBar" left of the menu button ("Speed1", "Speed2", "Speed4" and
// "Pause") and the note "Paused" over the field, below the castle, while the pause lasts.
#pragma once
#include <string>
#include <string_view>

#include "names/BattleCanvasWidgets.h"
#include "names/WidgetPath.h"

namespace widgets::speed_bar {

inline constexpr std::string_view kBar = "SpeedBar";
inline constexpr std::string_view kSpeedPrefix = "Speed";
inline constexpr std::string_view kPause = "Pause";
inline constexpr std::string_view kPausedNote = "Paused";

inline constexpr std::string_view kBarPath = Path<kCanvas, kBar>;
inline constexpr std::string_view kPausePath = Path<kCanvas, kBar, kPause>;
inline constexpr std::string_view kPausedNotePath = Path<kCanvas, kPausedNote>;

// The button of a speed, by its factor: SpeedName(2) is "Speed2".
inline std::string SpeedName(int speed) { return Numbered(kSpeedPrefix, speed); }
inline std::string SpeedPath(int speed) { return Under(kBarPath, SpeedName(speed)); }

}  // namespace widgets::speed_bar
