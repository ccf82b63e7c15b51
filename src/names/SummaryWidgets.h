// The battle's summary box on the game-over panel ("Canvasui/Over/Summary", named in
// EndPanelWidgets.h): its "Title" and a row per figure ("Level", "Kills", "Coins",
// "Time", "Best"), each with its "Label" and its "Value".
#pragma once
#include <string>
#include <string_view>

#include "names/EndPanelWidgets.h"
#include "names/WidgetPath.h"

namespace widgets::summary {

inline constexpr std::string_view kTitle = "Title";
inline constexpr std::string_view kLevel = "Level";
inline constexpr std::string_view kKills = "Kills";
inline constexpr std::string_view kCoins = "Coins";
inline constexpr std::string_view kTime = "Time";
inline constexpr std::string_view kBest = "Best";
inline constexpr std::string_view kLabel = "Label";
inline constexpr std::string_view kValue = "Value";

inline constexpr std::string_view kTitlePath = Path<kCanvas, over::kPanel, over::kSummary, kTitle>;

// A row's value below the box ("Kills/Value") and from the scene's root.
inline std::string ValueIn(std::string_view row) { return Under(row, kValue); }
inline std::string ValuePath(std::string_view row) { return Under(over::kSummaryPath, ValueIn(row)); }

}  // namespace widgets::summary

// The damage share on the game-over panel ("Canvasui/Over/Damage"): its "Title", the
// lines "Line1".."Line4", each with "Name", "Share" and "Bar", and "None".
namespace widgets::damage {

inline constexpr std::string_view kTitle = "Title";
inline constexpr std::string_view kNone = "None";
inline constexpr std::string_view kName = "Name";
inline constexpr std::string_view kShare = "Share";
inline constexpr std::string_view kBar = "Bar";
inline constexpr int kLines = 4;

// Line `n` (1..kLines) below the box, and a part of it from the scene's root.
inline std::string Line(int n) { return "Line" + std::to_string(n); }
inline std::string PartPath(int n, std::string_view part) { return Under(Under(over::kDamagePath, Line(n)), part); }
inline constexpr std::string_view kTitlePath = Path<kCanvas, over::kPanel, over::kDamage, kTitle>;
inline constexpr std::string_view kNonePath = Path<kCanvas, over::kPanel, over::kDamage, kNone>;

}  // namespace widgets::damage
