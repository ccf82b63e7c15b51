#include "scenes/panels/ReinforcePanel.h"

#include <optional>

#include "battle/BattleStats.h"
#include "names/ReinforceWidgets.h"
#include "names/Texts.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/pictures/Pictures.h"
#include "scenes/battle/TurretInsight.h"
#include "scenes/pictures/TurretPictures.h"
#include "scenes/UiKit.h"
#include "ui/PriceLook.h"
#include "ui/UPickup.h"

using ui_kit::Spot;
namespace names = widgets::reinforce;

namespace {

constexpr glm::vec2 kPanelSize{420, 430};
// Inside the panel picture's wooden rim, which grows with the panel.
constexpr float kInset = 38.0f;
constexpr glm::vec2 kTopLeft{0, 1};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.35f};
constexpr glm::vec4 kMuted{0.35f, 0.30f, 0.25f, 1.0f};
// What the upgrade brings, in green.
constexpr glm::vec4 kBetter{0.10f, 0.42f, 0.14f, 1.0f};

// The columns of the statistics: their name, the value now, the value at the next level.
constexpr float kNowX = kInset + 112;
constexpr float kNowWidth = 110;
constexpr float kNextX = kNowX + kNowWidth + 4;
constexpr float kNextWidth = kPanelSize.x - kInset - kNextX;
// From the panel's top: the statistics under the picture, then the battle's numbers.
constexpr float kRowHeight = 28;
constexpr float kShotsHeight = 18;
constexpr float kNextLevelTop = -kInset - 104;
constexpr float kDamageTop = kNextLevelTop - 20;
constexpr float kFireRateTop = kDamageTop - kRowHeight - 2;
constexpr float kShotsTop = kFireRateTop - kRowHeight;
constexpr float kRangeTop = kShotsTop - kShotsHeight - 2;
constexpr float kBattleTop = kRangeTop - kRowHeight - 10;

// A button without a handler: UPickup binds it whenever the panel shows a turret.
GameObject& PlainButton(std::string_view name, GameObject& parent, Spot spot) {
    GameObject& button = ui_kit::Picture(name, parent, spot, pictures::kButton).gameObject();
    button.AddComponent<Button>();
    return button;
}

void CaptionButton(std::string_view name, GameObject& parent, Spot spot, const texts::GameText& caption) {
    ui_kit::Label("Caption", PlainButton(name, parent, spot), {kCentre, {0, 0}, spot.size}, caption.english, 22);
}

// A statistic's name, its value now ("value") and at the next level.
void StatRow(GameObject& content, const texts::GameText& label, std::string_view value, std::string_view next,
             float top) {
    ui_kit::Label(std::string(value) + "Label", content, {kTopLeft, {kInset, top}, {kNowX - kInset - 4, kRowHeight}},
                  label.english, 20, kMuted, TextAnchor::MiddleLeft);
    ui_kit::Label(value, content, {kTopLeft, {kNowX, top}, {kNowWidth, kRowHeight}}, "", 24, ui_kit::kInk,
                  TextAnchor::MiddleLeft);
    ui_kit::Label(next, content, {kTopLeft, {kNextX, top}, {kNextWidth, kRowHeight}}, "", 22, kBetter,
                  TextAnchor::MiddleLeft);
}

// Damage, fire rate (with what it means in shots a second under it) and range, now and
// after the upgrade, under the level the upgrade reaches.
void Statistics(GameObject& content) {
    ui_kit::Label(names::kNextLevel, content, {kTopLeft, {kNextX, kNextLevelTop}, {kNextWidth, 20}}, "", 16, kMuted,
                  TextAnchor::MiddleLeft);
    StatRow(content, texts::turret::kDamage, names::kAttack, names::kAttackNext, kDamageTop);
    StatRow(content, texts::turret::kFireRate, names::kAttackSpeed, names::kAttackSpeedNext, kFireRateTop);
    ui_kit::Label(names::kShots, content, {kTopLeft, {kNowX, kShotsTop}, {kNowWidth, kShotsHeight}}, "", 15, kMuted,
                  TextAnchor::MiddleLeft);
    ui_kit::Label(names::kShotsNext, content, {kTopLeft, {kNextX, kShotsTop}, {kNextWidth, kShotsHeight}}, "", 15,
                  kBetter, TextAnchor::MiddleLeft);
    StatRow(content, texts::turret::kRange, names::kRange, names::kRangeNext, kRangeTop);
}

// One column of the battle's numbers: a small caption over the value.
Text& BattleColumn(GameObject& content, std::string_view caption, std::string_view value, int column, float y) {
    constexpr float kColumnWidth = (kPanelSize.x - 2 * kInset) / 3.0f;
    const float x = kInset + static_cast<float>(column) * kColumnWidth;
    ui_kit::Label(std::string(value) + "Label", content, {kTopLeft, {x, y}, {kColumnWidth, 20}}, caption, 16, kMuted,
                  TextAnchor::MiddleLeft);
    return ui_kit::Label(value, content, {kTopLeft, {x, y - 20}, {kColumnWidth, 32}}, "0", 24, ui_kit::kInk,
                         TextAnchor::MiddleLeft);
}

// What the turret did in this battle, filled while the panel shows.
TurretInsight& BattleNumbers(GameObject& panel, GameObject& content) {
    constexpr float kTop = kBattleTop;
    ui_kit::Picture("Rule", content, {kTopLeft, {kInset, kTop + 6}, {kPanelSize.x - 2 * kInset, 2}}, "", kMuted * 0.6f)
        .raycastTarget = false;
    TurretInsight& insight = panel.AddComponent<TurretInsight>();
    insight.kills = &BattleColumn(content, texts::turret::kKills.english, names::kKills, 0, kTop);
    insight.dealt = &BattleColumn(content, texts::turret::kDamageDealt.english, names::kDealt, 1, kTop);
    insight.dps =
        &BattleColumn(content, texts::turret::kRecentDps.With(BattleStats::kDpsSeconds), names::kDps, 2, kTop);
    return insight;
}

GameObject& UpgradeButton(GameObject& content) {
    GameObject& button = PlainButton(names::kUpgrade, content, {{0, 0}, {kInset, kInset}, {222, 56}});
    ui_kit::Label("Caption", button, {{0, 0.5f}, {12, 0}, {100, 40}}, texts::turret::kUpgrade.english, 22, ui_kit::kInk,
                  TextAnchor::MiddleLeft);
    ui_kit::Picture("Coin", button, {{0, 0.5f}, {118, 0}, {26, 26}}, pictures::kCoin).raycastTarget = false;
    Text& price = ui_kit::Label(names::kPrice, button, {{0, 0.5f}, {148, 0}, {70, 40}}, "", 20, ui_kit::kInk,
                                TextAnchor::MiddleLeft);
    WatchPrice(button, &price, prefs::Coin, [] {
        const UPickup* pickup = UPickup::_Instance.get();
        const GameObject* turret = pickup ? pickup->Selected() : nullptr;
        return turret ? UPickup::UpgradePriceOf(*turret) : std::nullopt;
    });
    return button;
}

void Content(GameObject& panel, GameObject& info) {
    GameObject& content = ui_kit::Fill(names::kContent, info);
    Image& picture = ui_kit::Picture(names::kPicture, content, {kTopLeft, {kInset, -kInset}, {104, 104}}, pictures::kTurrets[0]);
    picture.raycastTarget = false;
    // On the picture's dark strip, as on a card.
    ui_kit::Label(names::kLevel, picture.gameObject(), {{0.5f, 0}, {0, 2}, {104, 24}}, "", 20, ui_kit::kPaper);
    // Down to the statistics' first line, clear of the rim's rounded corner.
    const Spot describe{kTopLeft, {kInset + 116, -kInset - 2}, {kPanelSize.x - 2 * kInset - 126, 100}};
    ui_kit::Label(names::kDescribe, content, describe, "", 17, ui_kit::kInk, TextAnchor::UpperLeft);
    Statistics(content);
    BattleNumbers(panel, content).upgrade = &UpgradeButton(content);
    CaptionButton(names::kSell, content, {{1, 0}, {-kInset, kInset}, {106, 56}}, texts::turret::kSell);
}

GameObject& Info(GameObject& panel) {
    GameObject& info = ui_kit::Fill(names::kInfo, panel);
    info.AddComponent<Image>().sprite = pictures::kPanel;
    ui_kit::Picture(names::kClose, info, {{1, 1}, {10, 10}, {40, 40}}, pictures::kCloseBadge).gameObject().AddComponent<Button>();
    Content(panel, info);
    return info;
}

// Over the info, so its buttons cannot be pressed while the sale waits for an answer.
// Its box covers everything under the picture whole, so nothing shows half hidden,
// and leaves the picture and the description of the turret to be sold in view.
void SellConfirm(GameObject& panel) {
    constexpr float kBelowPicture = -kNextLevelTop - 4;
    constexpr float kFoot = kInset - 12;
    constexpr glm::vec2 kBox{kPanelSize.x - 2 * kFoot, kPanelSize.y - kBelowPicture - kFoot};
    GameObject& shade = ui_kit::Fill(names::kSellConfirm, panel);
    shade.AddComponent<Image>().color = kShade;
    ui_kit::Picture("Box", shade, {{0.5f, 0}, {0, kFoot}, kBox}, pictures::kPanel).raycastTarget = false;
    // The question and its answers on the box, whose middle lies this far below the panel's.
    constexpr float kMiddle = kFoot + kBox.y / 2 - kPanelSize.y / 2;
    ui_kit::Label(names::kText, shade, {kCentre, {0, kMiddle + 40}, {300, 50}}, "", 26);
    CaptionButton(names::kConfirm, shade, {kCentre, {-75, kMiddle - 40}, {130, 52}}, texts::turret::kSell);
    CaptionButton(names::kCancel, shade, {kCentre, {75, kMiddle - 40}, {130, 52}}, texts::turret::kKeep);
    shade.SetActive(false);
}

}  // namespace

GameObject& BuildReinforcePanel(GameObject& canvas) {
    // Its top clear of the menu button's corner, its foot clear of the spell tips.
    GameObject& panel = ui_kit::Rect(names::kPanel, canvas, {{1, 0.5f}, {-12, 60}, kPanelSize});
    Info(panel);
    SellConfirm(panel);
    panel.SetActive(false);
    return panel;
}
