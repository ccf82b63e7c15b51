/*
 * Builds the draggable turret card as a template: the builder is handed to TemplateRef::Make and
 * fills the card object it receives with picture, drag component, badge and level text. A card
 * starts out with the first turret picture and the text for level 1.
 */
#include "scenes/battle/TurretCards.h"

#include "names/ShopBarWidgets.h"
#include "names/Tags.h"
#include "names/Texts.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/pictures/TurretPictures.h"
#include "scenes/UiKit.h"
#include "ui/BtnDownPU.h"
#include "ui/UDragMove.h"

namespace {

constexpr float kCardSize = 60.0f;
constexpr float kBadgeSize = 24.0f;

void InfoBadge(GameObject& card) {
    Image& badge = ui_kit::Picture(widgets::card::kBadge, card, {{1, 1}, {-2, -2}, {kBadgeSize, kBadgeSize}}, pictures::kInfoBadge);
    badge.gameObject().AddComponent<Button>();
    // The component sits on the badge's own object, so it is given the card through TA.
    badge.gameObject().AddComponent<BtnDownPU>().TA = &card;
}

void BuildCard(GameObject& card) {
    card.SetTag(std::string(tags::shop::kCardOnCell));
    RectTransform::Of(card).SetSizeDelta({kCardSize, kCardSize});
    card.AddComponent<Image>().sprite = pictures::kTurrets[0];
    card.AddComponent<CanvasGroup>();
    card.AddComponent<UDragMove>();
    // The badge has to be made before the level text, because both are found by child index and
    // the checks below require that order.
    InfoBadge(card);
    ui_kit::Label(widgets::card::kLevel, card, {{0.5f, 0}, {0, 1}, {kCardSize, 16}}, texts::battle::kCardLevel.With(1),
                  14, ui_kit::kPaper);
    // UPickup and the drag find the badge and the level text by place.
    ui_kit::RequireChildAt(card, widgets::card::kBadgeChild, widgets::card::kBadge);
    ui_kit::RequireChildAt(card, widgets::card::kLevelChild, widgets::card::kLevel);
}

}  // namespace

TemplateRef MakeTurretCardTemplate() { return TemplateRef::Make("TurretCard", BuildCard); }
