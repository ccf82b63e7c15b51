// The wave forecast "WaveForecast" under the level label: on its "Strip", the wave count
// "Waves", the next level's row "Next" (its "Caption", badges "Badge0".."Badge5", each
// the kind's picture with its "Count", and "More" for the kinds past them) and
// "BossWarning" (its "Text" and "Skull"); over the strip, "Name" (its "Text"), the
// name of the kind under the pointer or last tapped. Paths below the strip are what the
// forecast's parts are looked up by.
#pragma once
#include <string>
#include <string_view>

#include "names/BattleCanvasWidgets.h"
#include "names/WidgetPath.h"

namespace widgets::forecast {

inline constexpr std::string_view kPanel = "WaveForecast";
inline constexpr std::string_view kStrip = "Strip";
inline constexpr std::string_view kWaves = "Waves";
inline constexpr std::string_view kNext = "Next";
inline constexpr std::string_view kBadgePrefix = "Badge";
inline constexpr std::string_view kCaption = "Caption";
inline constexpr std::string_view kCount = "Count";
inline constexpr std::string_view kMore = "More";
inline constexpr std::string_view kBossWarning = "BossWarning";
inline constexpr std::string_view kText = "Text";
inline constexpr std::string_view kSkull = "Skull";
inline constexpr std::string_view kName = "Name";

// Below the strip.
inline constexpr std::string_view kMoreIn = Path<kNext, kMore>;
inline constexpr std::string_view kBossTextIn = Path<kBossWarning, kText>;

// From the scene's root.
inline constexpr std::string_view kPanelPath = Path<kCanvas, kPanel>;
inline constexpr std::string_view kStripPath = Path<kCanvas, kPanel, kStrip>;
inline constexpr std::string_view kNameTextPath = Path<kCanvas, kPanel, kName, kText>;

inline std::string BadgeName(int index) { return Numbered(kBadgePrefix, index); }
// A badge below the strip ("Next/Badge2").
inline std::string BadgeIn(int index) { return Under(kNext, BadgeName(index)); }

}  // namespace widgets::forecast
