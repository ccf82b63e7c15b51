// The settings panel "Settings" in the centre: in its "Box", the close badge and a row
// per setting ("Master", "Music", "Effects" with "Minus", "Plus" and "Value"; "Mute",
// "Vsync", "Fullscreen" with "On" and "Off"; "FrameCap" and "Language" with a button
// per choice). The gear that opens it is the main menu's (MainMenuWidgets.h).
#pragma once
#include <string_view>

#include "names/BattleCanvasWidgets.h"
#include "names/WidgetPath.h"

namespace widgets::settings {

inline constexpr std::string_view kPanel = "Settings";
inline constexpr std::string_view kBox = "Box";
inline constexpr std::string_view kClose = "Close";

inline constexpr std::string_view kPanelPath = Path<kCanvas, kPanel>;
inline constexpr std::string_view kBoxPath = Path<kCanvas, kPanel, kBox>;
inline constexpr std::string_view kClosePath = Path<kCanvas, kPanel, kBox, kClose>;

}  // namespace widgets::settings
