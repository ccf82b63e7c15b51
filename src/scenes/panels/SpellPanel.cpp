/*
 * Lays out the spell page as a row of upgrade cards, one for each entry of kNames. FillSpellPanel
 * calls Card for each index, and Card hangs its parts from the card's top edge by fixed offsets.
 * Only the picture, the name and the button's caption get their content here; the other labels
 * start empty and are reached later by their widget names.
 */
#include "scenes/panels/SpellPanel.h"

#include <array>
#include <string>
#include <string_view>

#include "names/MainMenuWidgets.h"
#include "names/Texts.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "scenes/pictures/SpellPictures.h"
#include "scenes/panels/UpgradeParts.h"
#include "ui/UIManager.h"

using upgrade_parts::kMuted;

namespace {

namespace names = widgets::main_menu::spells;

constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kCard{240.0f, 520.0f};
constexpr float kGap = 24.0f;
constexpr float kTextWidth = 216.0f;
constexpr glm::vec4 kEnergyBlue{0.10f, 0.30f, 0.62f, 1.0f};

Text& Line(std::string_view name, GameObject& card, float y, float height, int size, glm::vec4 color,
           TextAnchor alignment = TextAnchor::MiddleCenter) {
    return ui_kit::Label(name, card, {kTop, {0, y}, {kTextWidth, height}}, "", size, color, alignment);
}

// Cards stand 264 units apart (240 wide plus a gap of 24), so index 0 sits at x 0 and index 3 at x
// 792. Card names count from 1, while the picture, the name and the price are looked up from 0.
void Card(GameObject& box, size_t index) {
    float x = static_cast<float>(index) * (kCard.x + kGap);
    GameObject& card = upgrade_parts::Section(names::CardName(static_cast<int>(index) + 1), box, {{0, 1}, {x, 0}, kCard});
    ui_kit::Picture("Picture", card, {kTop, {0, -16}, {100, 100}}, pictures::kSpells[index]).raycastTarget = false;
    Line("Name", card, -124, 36, 28, ui_kit::kInk).text = texts::spells::kNames[index]->english;
    Line(widgets::main_menu::kLevel, card, -162, 30, 24, kMuted);
    Line(names::kDescribe, card, -204, 100, 19, ui_kit::kInk, TextAnchor::UpperCenter);
    Line(names::kEffect, card, -314, 30, 19, ui_kit::kInk);
    Line(names::kCost, card, -350, 30, 21, kEnergyBlue);
    // The lambda keeps its own copy of the number, since the price may be asked for after Card has
    // returned.
    const int spell = static_cast<int>(index);
    upgrade_parts::PriceButton(widgets::main_menu::kBuy, card, {{0.5f, 0}, {0, 20}, {212, 64}},
                               texts::turret::kUpgrade.english, 92,
                               [spell] { return UIManager::SpellCardPrice(spell); });
}

}  // namespace

void FillSpellPanel(GameObject& box) {
    for (size_t index = 0; index < texts::spells::kNames.size(); ++index) Card(box, index);
}
