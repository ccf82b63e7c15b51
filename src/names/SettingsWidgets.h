// The settings panel "Settings" in the centre: in its "Box", the close badge and a row
// per setting ("Master", "Music", "Effects" with "Minus", "Plus" and "Value"; "Mute",
// "Vsync", "Fullscreen", "MenuHold" with "On" and "Off"; "FrameCap", "Language" and
// "DamageNumbers" with a button per choice). The gear that opens it is the main menu's (MainMenuWidgets.h).
#pragma once
#include <string>
#include <string_view>

#include "names/BattleCanvasWidgets.h"
#include "names/WidgetPath.h"

namespace widgets::settings {

inline constexpr std::string_view kPanel = "Settings";
inline constexpr std::string_view kBox = "Box";
inline constexpr std::string_view kClose = "Close";
inline constexpr std::string_view kTitle = "Title";

// The rows, each with its "Label".
inline constexpr std::string_view kMaster = "Master";
inline constexpr std::string_view kMusic = "Music";
inline constexpr std::string_view kEffects = "Effects";
inline constexpr std::string_view kMute = "Mute";
inline constexpr std::string_view kFrameCap = "FrameCap";
inline constexpr std::string_view kVsync = "Vsync";
inline constexpr std::string_view kFullscreen = "Fullscreen";
inline constexpr std::string_view kLanguage = "Language";
inline constexpr std::string_view kDamageNumbers = "DamageNumbers";
inline constexpr std::string_view kMenuHold = "MenuHold";
inline constexpr std::string_view kLabel = "Label";
// A volume row's controls.
inline constexpr std::string_view kMinus = "Minus";
inline constexpr std::string_view kPlus = "Plus";
inline constexpr std::string_view kBar = "Bar";
inline constexpr std::string_view kValue = "Value";
// The choice buttons: on and off, the frame caps, the languages, the damage numbers
// (every hit, merged, and "Off").
inline constexpr std::string_view kOn = "On";
inline constexpr std::string_view kOff = "Off";
inline constexpr std::string_view kCap30 = "30";
inline constexpr std::string_view kCap60 = "60";
inline constexpr std::string_view kUnlimited = "Unlimited";
inline constexpr std::string_view kEnglish = "English";
inline constexpr std::string_view kChinese = "Chinese";
inline constexpr std::string_view kEveryHit = "EveryHit";
inline constexpr std::string_view kMerged = "Merged";
// Every button's caption, the close badge's too.
inline constexpr std::string_view kCaption = "Text";

inline constexpr std::string_view kPanelPath = Path<kCanvas, kPanel>;
inline constexpr std::string_view kBoxPath = Path<kCanvas, kPanel, kBox>;
inline constexpr std::string_view kClosePath = Path<kCanvas, kPanel, kBox, kClose>;

// A row's control below the box ("Music/Plus") and from the scene's root.
inline std::string ControlIn(std::string_view row, std::string_view control) { return Under(row, control); }
inline std::string ControlPath(std::string_view row, std::string_view control) {
    return Under(kBoxPath, ControlIn(row, control));
}

}  // namespace widgets::settings
