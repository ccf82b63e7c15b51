/*
 * Builds the bar of four spell buttons, the tip line above it and the two free-standing aiming
 * objects. SpellButtonAt makes each button in a fixed order: picture, click component, child
 * parts, then the spell itself and its price watch. The cost label and the watch both take the
 * price from the spell's Expend while the battle runs, so neither stores a cost of its own. The
 * pictures are registered first, before the buttons that show them.
 */
#include "scenes/battle/SpellBar.h"

#include <cstdint>
#include <optional>
#include <string>

#include "names/SpellBarWidgets.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PictureSet.h"
#include "scenes/pictures/Pictures.h"
#include "scenes/templates/SpellEffects.h"
#include "scenes/pictures/SpellPictures.h"
#include "scenes/UiKit.h"
#include "spells/Magic1.h"
#include "spells/Magic2.h"
#include "spells/Magic3.h"
#include "spells/Magic3Plan.h"
#include "spells/Magic4.h"
#include "spells/Magic4Plan.h"
#include "spells/MagicTips.h"
#include "ui/PriceLook.h"

using ui_kit::Spot;

namespace {

namespace names = widgets::spell_bar;

constexpr float kButton = 96.0f;
constexpr float kGap = 18.0f;
constexpr float kMargin = 10.0f;
constexpr float kPadding = 8.0f;
// The same shade as the shop bar's blocks.
constexpr glm::vec4 kBarShade{0.08f, 0.07f, 0.06f, 0.72f};
// Room under the buttons for the cost labels.
constexpr float kCostRow = 30.0f;
constexpr glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.62f};
constexpr glm::vec4 kCountdown{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kEnergyBlue{0.55f, 0.85f, 1.0f, 1.0f};

// Writes the energy cost of the spell on its parent, so the label follows the level.
class SpellCostLabel : public Component {
public:
    void Update() override {
        // The cost object hangs directly under the button, so one step up reaches the spell. This
        // component is added before the spell is, so a lookup that finds none leaves the text as
        // it was.
        Transform* button = transform().parent();
        SpellButton* spell = button ? button->gameObject().GetComponent<SpellButton>() : nullptr;
        Text* label = GetComponentInChildren<Text>();
        if (spell && label) label->text = std::to_string(spell->Expend);
    }
};

// The button's children in the order the spells read them: the overlay, the
// countdown, then the cost label under the button, which it returns.
Text& ButtonParts(GameObject& button) {
    Image& shade =
        ui_kit::Picture(names::kMask, button, {{0.5f, 0.5f}, {0, 0}, {kButton, kButton}}, pictures::kSpellShade, kShade);
    // A radial fill from the top draws the overlay as a sector, like a clock face. Only the shape
    // is set here, not how much is filled.
    shade.type = ImageType::Filled;
    shade.fillMethod = FillMethod::Radial360;
    shade.fillOrigin = static_cast<int>(FillOrigin::Top);
    // The overlay covers the whole button and would otherwise take the clicks meant for it.
    shade.raycastTarget = false;
    GameObject& countdown = ui_kit::Rect(names::kCountdown, button, {{0.5f, 0.5f}, {0, 0}, {kButton, kButton}});
    ui_kit::Label(names::kCountdownText, countdown, {{0.5f, 0.5f}, {0, 0}, {kButton, kButton}}, "", 34, kCountdown);
    // Two units lower than its row of 30, which leaves a thin gap under the button.
    GameObject& cost = ui_kit::Rect(names::kCost, button, {{0.5f, 0.0f}, {0, -kCostRow}, {kButton, kCostRow - 2}});
    ui_kit::Picture("Icon", cost, {{0.0f, 0.5f}, {14, 0}, {26, 26}}, pictures::kEnergy).raycastTarget = false;
    Text& expend = ui_kit::Label(names::kExpend, cost, {{0.0f, 0.5f}, {42, 0}, {50, 28}}, "", 22, kEnergyBlue,
                                 TextAnchor::MiddleLeft);
    cost.AddComponent<SpellCostLabel>();
    // The spells find these parts by position, so a child made ahead of them would shift them.
    ui_kit::RequireChildAt(button, names::kMaskChild, names::kMask);
    ui_kit::RequireChildAt(button, names::kCountdownChild, names::kCountdown);
    ui_kit::RequireChildAt(countdown, names::kCountdownTextChild, names::kCountdownText);
    return expend;
}

// The icon dims and the cost reddens while the energy does not cover a cast; the
// cooldown's overlay and countdown are the button's children and keep their own look.
void WatchEnergy(SpellButton& spell, Text& expend) {
    Ref<SpellButton> cast(&spell);
    WatchPrice(spell.gameObject(), &expend, prefs::Energy,
               [cast]() -> std::optional<std::int64_t> {
                   if (const SpellButton* shown = cast.get()) return shown->Expend;
                   // Without a spell there is no price to compare, which is not the same as a
                   // price of 0.
                   return std::nullopt;
               },
               PriceLook::kShortOnDark);
}

template <typename Spell>
Spell& SpellButtonAt(GameObject& bar, int index) {
    // Index 1 lands at x = 8 + 114 = 122; y is 8 + 30 = 38, which keeps the cost row free below.
    glm::vec2 offset{kPadding + static_cast<float>(index) * (kButton + kGap), kPadding + kCostRow};
    GameObject& button = ui_kit::Picture(names::ButtonName(index + 1), bar, {{0, 0}, offset, {kButton, kButton}},
                                         pictures::kSpells[static_cast<size_t>(index)])
                             .gameObject();
    button.AddComponent<Button>();
    Text& expend = ButtonParts(button);
    // Added after the parts, so the children it reads are there from its start.
    Spell& spell = button.AddComponent<Spell>();
    WatchEnergy(spell, expend);
    return spell;
}

// Four buttons, three gaps and the padding make 384 + 54 + 16 = 454; the height below is 96 + 30 +
// 16 = 142.
constexpr float kBarWidth = 4 * kButton + 3 * kGap + 2 * kPadding;
constexpr float kBarHeight = kButton + kCostRow + 2 * kPadding;

void TipLine(GameObject& canvas) {
    // Clears the bar by 8 units: 10 + 142 + 8 = 160 above the canvas's bottom edge.
    Spot spot{{1.0f, 0.0f}, {-kMargin, kMargin + kBarHeight + 8}, {kBarWidth, 40}};
    Text& line = ui_kit::Label(widgets::canvas::kSpellTips, canvas, spot, "", 30, ui_kit::kPaper);
    line.gameObject().AddComponent<MagicTips>();
}

// These objects stand outside the canvas and carry the effects and ground markers for aiming,
// while the first two spells get their effect set on the button's own component in BuildSpellBar.
void AimingObjects() {
    Magic3Plan& meteor = GameObject::Create("Magic3Plan").AddComponent<Magic3Plan>();
    meteor.particle = spell_effects::Meteor();
    meteor.firesprite = spell_effects::MeteorMarker();
    Magic4Plan& frost = GameObject::Create("Magic4Plan").AddComponent<Magic4Plan>();
    frost.particle = spell_effects::FrostStrike();
    frost.firesprite = spell_effects::FrostMarker();
}

}  // namespace

void BuildSpellBar(GameObject& canvas) {
    // The bar brings its own pictures; a scene built again finds them in place.
    PictureSet& set = Engine::Current().System<PictureSet>();
    // This one lookup answers for the whole set: if the shade is found, nothing is registered
    // again.
    if (!set.Find(pictures::kSpellShade)) pictures::RegisterSpellPictures(set);

    GameObject& bar = ui_kit::Rect(names::kBar, canvas, {{1.0f, 0.0f}, {-kMargin, kMargin}, {kBarWidth, kBarHeight}});
    bar.AddComponent<Image>().color = kBarShade;
    SpellButtonAt<Magic1>(bar, 0).GWEff = spell_effects::BoostGlow();
    SpellButtonAt<Magic2>(bar, 1).HPEff = spell_effects::HealLight();
    SpellButtonAt<Magic3>(bar, 2);
    SpellButtonAt<Magic4>(bar, 3);
    TipLine(canvas);
    AimingObjects();
}
