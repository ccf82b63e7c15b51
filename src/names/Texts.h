// Every text of ours the player reads, each declared once with its Chinese beside it,
// grouped by the screen that shows it. The game writes the English (through these
// constants, numbers filled in with With); the labels show the Chinese when the player
// chose it, found in the table made from the lists below (see scenes/language/TextTable.h).
// A number in a text is written "{}" in both languages. A text the game writes in
// Chinese, or that reads the same in both ("English", numbers), needs no entry.
//
// To add a text: declare it in its screen's group (names/texts/, one file a screen), list
// it in that group's kAll, and write it through the constant; a new group goes in
// kAllGroups below. Standard library only, so the autoplay player and the
// tests may read it too.
#pragma once
#include <array>

#include "names/texts/Battle.h"
#include "names/texts/Forecast.h"
#include "names/texts/Message.h"
#include "names/texts/Turret.h"
#include "names/texts/TowerTable.h"
#include "names/texts/Purchase.h"
#include "names/texts/Win.h"
#include "names/texts/Over.h"
#include "names/texts/Tutorial.h"
#include "names/texts/Loading.h"
#include "names/texts/Menu.h"
#include "names/texts/Castle.h"
#include "names/texts/Spells.h"
#include "names/texts/Settings.h"
#include "names/texts/Help.h"
#include "names/texts/Enemies.h"
#include "names/texts/Tooltips.h"

namespace texts {

// Every group, the table's source.
inline constexpr std::array<TextList, 17> kAllGroups{
    battle::kAll, forecast::kAll, message::kAll, turret::kAll, tower_table::kAll, purchase::kAll, win::kAll,
    over::kAll,   tutorial::kAll, loading::kAll, menu::kAll,   castle::kAll,      spells::kAll,   settings::kAll,
    help::kAll,   enemies::kAll, tooltips::kAll,
};

}  // namespace texts
