/*
 * Builds the castle page's widgets in code: a tier section on the left and three purchase rows on
 * the right. Texts that depend on progress are created empty under fixed names, and each price
 * button is handed a UIManager function that supplies its price, so no price is worked out here.
 */
#include "scenes/panels/CastlePanel.h"

#include <algorithm>

#include "names/MainMenuWidgets.h"
#include "names/Texts.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "scenes/pictures/CastlePictures.h"
#include "scenes/pictures/Pictures.h"
#include "scenes/pictures/TurretPictures.h"
#include "scenes/panels/UpgradeParts.h"
#include "ui/UIManager.h"

using ui_kit::Spot;
using upgrade_parts::kMuted;

namespace {

namespace names = widgets::main_menu::castle;
using widgets::main_menu::kBuy;
using widgets::main_menu::kLevel;

constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr float kTierWidth = 400.0f;
constexpr float kRowGap = 20.0f;
constexpr glm::vec2 kRow{612.0f, 160.0f};

// A line of the tier column, placed y units from the top edge, so y is negative going down. The
// height is the size plus 8 but at least 32: size 30 gets 38, size 18 gets 32.
Text& Line(std::string_view name, GameObject& parent, float y, std::string_view text, int size,
           glm::vec4 color = ui_kit::kInk) {
    // As high as the heading's letters at its size.
    const float height = std::max(32.0f, static_cast<float>(size) + 8.0f);
    return ui_kit::Label(name, parent, {kTop, {0, y}, {kTierWidth - 24, height}}, text, size, color);
}

void TierSection(GameObject& box) {
    GameObject& tier = upgrade_parts::Section(names::kTier, box, {{0, 1}, {0, 0}, {kTierWidth, 520}});
    Line("Heading", tier, -12, texts::castle::kTier.english, 30);
    ui_kit::Picture(names::kPicture, tier, {kTop, {0, -52}, {172, 172}}, pictures::kCastleTiers[0]).raycastTarget = false;
    Line(names::kLife, tier, -236, "", 22);
    Line(names::kEnergy, tier, -268, "", 22);
    Line(names::kDamage, tier, -300, "", 22);
    Line("NextHeading", tier, -344, texts::castle::kNextTierNeeds.english, 18, kMuted);
    Line(names::kRequirements, tier, -374, "", 20);
    upgrade_parts::PriceButton(names::kUpgrade, tier, {{0.5f, 0}, {0, 20}, {300, 64}},
                               texts::castle::kRaiseTier.english, 112, &UIManager::TierPrice);
}

// A row: its picture, title and note, the level, and the buy button.
void Row(std::string_view name, GameObject& box, int index, const char* icon, const texts::GameText& title,
         std::string_view note) {
    // Rows step down by 180, so they start at 0, -180 and -360; three rows and two gaps make 520,
    // the height of the tier section beside them.
    float y = -static_cast<float>(index) * (kRow.y + kRowGap);
    GameObject& row = upgrade_parts::Section(name, box, {{1, 1}, {0, y}, kRow});
    ui_kit::Picture("Icon", row, {{0, 0.5f}, {22, 0}, {92, 92}}, icon).raycastTarget = false;
    ui_kit::Label("Title", row, {{0, 1}, {136, -18}, {214, 36}}, title.english, 28, ui_kit::kInk,
                  TextAnchor::MiddleLeft);
    ui_kit::Label("Note", row, {{0, 1}, {136, -58}, {214, 30}}, note, 18, kMuted, TextAnchor::MiddleLeft);
    ui_kit::Label(kLevel, row, {{0, 0}, {136, 22}, {200, 46}}, "", 32, ui_kit::kInk, TextAnchor::MiddleLeft);
    // The row's name is both its object's name and the key given to RowPrice. The lambda copies
    // only the view, so the characters behind it must outlive the button.
    upgrade_parts::PriceButton(kBuy, row, {{1, 0.5f}, {-22, 0}, {240, 64}}, texts::castle::kBuy.english, 52,
                               [name] { return UIManager::RowPrice(name); });
}

}  // namespace

void FillCastlePanel(GameObject& box) {
    TierSection(box);
    Row(names::kHitPointsRow, box, 0, pictures::kCrest, texts::castle::kWalls, texts::castle::kWallsNote.With(1000));
    Row(names::kSlotsRow, box, 1, pictures::kCellOpen, texts::battle::kTurretCells, texts::castle::kCellsNote.english);
    Row(names::kEnergyRow, box, 2, pictures::kEnergy, texts::castle::kEnergyStore, texts::castle::kEnergyNote.With(50));
}
