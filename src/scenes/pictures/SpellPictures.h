// The pictures of the spell bar: a round icon for each of the four spells (a burning
// sword for the boost, a cross for the heal, a falling meteor, a snowflake), and the
// dark disc that covers a button while its spell cools down.
#pragma once
#include <array>

class PictureSet;

namespace pictures {

// Spell icons by spell index 0..3: boost, heal, meteor, frost.
inline constexpr std::array<const char*, 4> kSpells = {"spell_boost", "spell_heal", "spell_meteor", "spell_frost"};
inline constexpr const char* kSpellShade = "spell_shade";

// Adds the spell pictures to the set.
void RegisterSpellPictures(PictureSet& set);

}  // namespace pictures
