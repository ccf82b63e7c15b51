/*
 * Builds the Upgrades menu, with its frame, coin counter, four tabs and their pages, and the
 * button on the canvas that opens it. Tabs and pages are paired by index in GroupTabs, whose
 * listeners keep one page in view. UIManager reaches several children by place, so the order in
 * BuildMainMenu is part of the contract: frame, coins, three tabs, three pages, then the enemies
 * tab and page. Figures that change are not fixed at building: TurretStock, CoinReadout and
 * EnemyPage write them while the menu is in use.
 */
#include "scenes/panels/MainMenu.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "names/MainMenuWidgets.h"
#include "names/Texts.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "progress/KavrelPlayerprefs.h"
#include "progress/PrefKeys.h"
#include "scenes/panels/CastlePanel.h"
#include "scenes/panels/EnemyPage.h"
#include "scenes/panels/PanelClosing.h"
#include "scenes/pictures/Pictures.h"
#include "scenes/panels/PurchasePanel.h"
#include "scenes/panels/SpellPanel.h"
#include "scenes/pictures/TurretPictures.h"
#include "scenes/panels/UpgradeParts.h"
#include "sound/Audioman.h"
#include "turrets/TurretLevels.h"
#include "ui/UIManager.h"
#include "ui/UpgradePreview.h"

using ui_kit::Spot;
using upgrade_parts::kMuted;

namespace {

namespace names = widgets::main_menu;

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.55f};
constexpr glm::vec4 kTabOff{0.66f, 0.50f, 0.32f, 1.0f};
// The frame over the screen, the tabs along its top, and the pages under them.
constexpr glm::vec2 kFrame{1080.0f, 630.0f};
constexpr glm::vec2 kFrameCentre{0.0f, -6.0f};
constexpr float kBorder = 10.0f;
// Four tabs in the room the gear and the coins leave.
constexpr glm::vec2 kTab{155.0f, 58.0f};
constexpr float kTabGap = 12.0f;
// Comes to 289: the frame's centre at -6, plus half its height of 630, less 20.
constexpr float kTabsTop = kFrameCentre.y + kFrame.y / 2.0f - 20.0f;
// The width is the frame's 1080 less 24 on each side. The page reaches from 223 down to -297,
// which leaves 8 units under the tabs, whose lower edge is at 231.
const Spot kPage{kCentre, {0.0f, -37.0f}, {1032.0f, 520.0f}};
// The castle tab: where the upgrades a player comes for are.
constexpr size_t kFirstTab = 2;
// UIManager's three and the enemies tab.
constexpr size_t kTabCount = names::kTabs.size() + 1;

// ---------------------------------------------------------------------------------
// The turrets page

constexpr glm::vec2 kTile{332.0f, 250.0f};
// Tiles and gaps fill the page exactly: three of 332 with two gaps of 18 make 1032, and two of 250
// with one gap of 20 make 520. A change to one size has to be balanced by the others.
constexpr glm::vec2 kTileGap{18.0f, 20.0f};

// With "%g", as used here, trailing zeros are dropped: 2.50 shows as 2.5 and 3.0 as 3. Text over
// 47 characters is cut off.
std::string Formatted(const char* format, double value) {
    std::array<char, 48> text{};
    std::snprintf(text.data(), text.size(), format, value);
    return text.data();
}

void SetText(GameObject& tile, const char* part, const std::string& text) {
    Transform* child = tile.transform().Find(part);
    if (Text* label = child ? child->gameObject().GetComponent<Text>() : nullptr) label->text = text;
}

// A stored list that cannot be read counts as none owned.
size_t OwnedOfKind(int kind) {
    try {
        // Only a format error is turned into 0; any other exception goes on to the caller.
        return KavrelPlayerprefs::GetIntArray(prefs::TurretKeys::Of(kind, 0).list).size();
    } catch (const PrefsFormatError&) {
        return 0;
    }
}

// Writes the tiles each time the page shows: the tables are loaded by then, and the
// counts follow the purchases and sales since.
class TurretStock : public Component {
public:
    void OnEnable() override {
        if (transform().childCount() <= names::kBoxChild) return;
        Transform& box = transform().GetChild(names::kBoxChild);
        // The kind is the child's place plus one, so the box may hold nothing but tiles, in the
        // order of their kinds. Anything else put in it would be written to as a tile.
        for (int kind = 1; kind <= box.childCount(); ++kind) Fill(box.GetChild(kind - 1).gameObject(), kind);
    }

private:
    static void Fill(GameObject& tile, int kind) {
        // Written before the table is consulted, so the count is right even for a kind without a
        // row. In that case the remaining labels keep what they had.
        SetText(tile, "Owned", texts::menu::kOwned.With(std::to_string(OwnedOfKind(kind))));
        // The figures are those of level 1, whatever levels the player's own turrets have reached.
        std::optional<TurretLevelRow2> row = turret_levels::RowOf(kind, 1);
        if (!row) return;
        SetText(tile, "Describe", row->Describe);
        SetText(tile, "Damage", texts::menu::kDamage.With(Formatted("%g", row->Attack)));
        SetText(tile, "FireRate", texts::menu::kShotsPerSecond.With(upgrade_preview::ShotsPerSecond(row->AttackSpeed)));
        SetText(tile, "Range", texts::menu::kRange.With(Formatted("%g", row->AttackRange)));
    }
};

void TurretTile(GameObject& box, size_t k) {
    // Fills three columns row by row, downwards as negative y. For k = 4 that is column 1 of row
    // 1, at x 350 and y -270; the tile is named for kind 5.
    float x = static_cast<float>(k % 3) * (kTile.x + kTileGap.x);
    float y = -static_cast<float>(k / 3) * (kTile.y + kTileGap.y);
    GameObject& tile = upgrade_parts::Section(names::turrets::KindName(static_cast<int>(k) + 1), box, {{0, 1}, {x, y}, kTile});
    ui_kit::Picture("Picture", tile, {{0, 1}, {16, -14}, {72, 72}}, pictures::kTurrets[k]).raycastTarget = false;
    ui_kit::Label("Name", tile, {{0, 1}, {102, -14}, {220, 36}}, texts::purchase::kTurretNames[k]->english, 28,
                  ui_kit::kInk, TextAnchor::MiddleLeft);
    ui_kit::Label("Owned", tile, {{0, 1}, {102, -52}, {220, 28}}, "", 19, kMuted, TextAnchor::MiddleLeft);
    ui_kit::Label("Describe", tile, {{0, 1}, {16, -96}, {300, 84}}, "", 16, ui_kit::kInk, TextAnchor::UpperLeft);
    ui_kit::Label("Damage", tile, {{0, 0}, {16, 42}, {150, 28}}, "", 20, ui_kit::kInk, TextAnchor::MiddleLeft);
    ui_kit::Label("FireRate", tile, {{0, 0}, {176, 42}, {150, 28}}, "", 20, ui_kit::kInk, TextAnchor::MiddleLeft);
    ui_kit::Label("Range", tile, {{0, 0}, {16, 10}, {150, 28}}, "", 20, ui_kit::kInk, TextAnchor::MiddleLeft);
    ui_kit::Picture("Coin", tile, {{0, 0}, {176, 11}, {26, 26}}, pictures::kCoin).raycastTarget = false;
    // The price is written once, at building, unlike the figures TurretStock fills in.
    ui_kit::Label(names::kPrice, tile, {{0, 0}, {208, 10}, {110, 28}}, std::to_string(kPurchasePrices[k]), 20, ui_kit::kInk,
                  TextAnchor::MiddleLeft);
}

void FillTurretsPage(GameObject& box) {
    // The names set the number of tiles, and the pictures and prices are read with the same index,
    // so those lists must be at least as long and in the same order.
    for (size_t k = 0; k < texts::purchase::kTurretNames.size(); ++k) TurretTile(box, k);
}

// ---------------------------------------------------------------------------------
// Frame, coins and tabs

void Frame(GameObject& menu) {
    GameObject& frame = ui_kit::Rect(names::kFrame, menu, {kCentre, kFrameCentre, kFrame});
    frame.AddComponent<Image>().color = upgrade_parts::kWood;
    // The paper lies over the wood and is smaller by 10 on each side, 1060 by 610, so the wood
    // shows as a border.
    ui_kit::Rect("Paper", frame, {kCentre, {0, 0}, kFrame - 2.0f * kBorder}).AddComponent<Image>().color =
        upgrade_parts::kParchment;
}

// Keeps the coins to spend in view while the counter lies under the menu's shade.
class CoinReadout : public Component {
public:
    Ref<Text> label;
    // Reads the stored coins afresh at each update, so what is spent on a page shows without that
    // page having to report it.
    void Update() override {
        if (Text* text = label.get()) text->text = std::to_string(prefs::Coin.Get());
    }
};

void Coins(GameObject& menu) {
    // Centred at the height of the tabs. The counter spans 220 to 440, clear of the fourth tab,
    // which ends at 140.
    GameObject& coins = ui_kit::Rect(names::kCoins, menu, {kCentre, {330, kTabsTop - kTab.y / 2}, {220, 50}});
    ui_kit::Picture("Icon", coins, {{0, 0.5f}, {0, 0}, {44, 44}}, pictures::kCoin).raycastTarget = false;
    coins.AddComponent<CoinReadout>().label =
        &ui_kit::Label(names::kCoinCount, coins, {{0, 0.5f}, {54, 0}, {166, 44}}, "", 30, ui_kit::kInk, TextAnchor::MiddleLeft);
}

// The tab's own image in the dull colour takes the clicks, and "On" covers it while the toggle is
// on. The caption is added after "On" so that it is drawn above both states. Tabs start at -516
// and follow every 167 units, so the first two are centred at -438.5 and -271.5.
Toggle& Tab(GameObject& menu, size_t index, std::string_view name, const texts::GameText& caption) {
    float left = kFrameCentre.x - kFrame.x / 2.0f + 24.0f;
    glm::vec2 centre{left + kTab.x / 2 + static_cast<float>(index) * (kTab.x + kTabGap), kTabsTop - kTab.y / 2};
    GameObject& tab = ui_kit::Rect(name, menu, {kCentre, centre, kTab});
    tab.AddComponent<Image>().color = kTabOff;
    Image& chosen = ui_kit::Fill("On", tab).AddComponent<Image>();
    chosen.color = upgrade_parts::kSection;
    chosen.raycastTarget = false;
    ui_kit::Label("Caption", tab, {kCentre, {0, 0}, kTab}, caption.english, 28);
    Toggle& toggle = tab.AddComponent<Toggle>();
    toggle.graphic = &chosen;
    return toggle;
}

// A tab turned on shows its page and turns the others off; the open tab cannot be
// turned off by a click, as some tab always shows.
void GroupTabs(const std::array<Toggle*, kTabCount>& tabs, const std::array<GameObject*, kTabCount>& pages) {
    // Every listener gets its own copy of these handles, so the group does not depend on this
    // function's locals after it returns.
    std::array<Ref<Toggle>, kTabCount> group;
    for (size_t i = 0; i < tabs.size(); ++i) group[i] = tabs[i];
    for (size_t i = 0; i < tabs.size(); ++i) {
        ObjectRef page(pages[i]);
        // Going from castle to turrets, the turrets listener shows its page and turns the castle
        // tab off. The castle listener then hides its own page, sees the turrets tab on and leaves
        // it at that. This needs a toggle to read as on before its listeners run.
        tabs[i]->onValueChanged.AddListener([group, page, i](bool on) {
            if (page) page->SetActive(on);
            bool anyOn = false;
            for (size_t other = 0; other < group.size(); ++other) {
                if (!group[other] || other == i) continue;
                if (on) group[other]->SetIsOn(false);
                anyOn = anyOn || group[other]->isOn();
            }
            // Clicking the open tab hides its page for a moment; as no other tab is on, it is
            // turned on again, which runs this listener once more and brings the page back.
            if (!on && !anyOn && group[i]) group[i]->SetIsOn(true);
        });
        // Set without telling the listeners, which would otherwise act on a group that is only
        // partly set up. The page's visibility is therefore set by hand beside it.
        tabs[i]->SetIsOnWithoutNotify(i == kFirstTab);
        pages[i]->SetActive(i == kFirstTab);
    }
}

// A page of the menu: its box filled by `fill`, its close badge closing the menu.
GameObject& Page(GameObject& menu, std::string_view name, UIManager& manager, void (*fill)(GameObject&)) {
    // The box goes in before the close badge, because TurretStock and EnemyPage reach it by its
    // place in the page.
    GameObject& page = ui_kit::Rect(name, menu, kPage);
    fill(ui_kit::Fill(names::kBox, page));
    ui_kit::RequireChildAt(page, names::kBoxChild, names::kBox);
    Button& close = upgrade_parts::CloseBadge(page);
    Ref<UIManager> ui(&manager);
    close.onClick.AddListener([ui] {
        // This is the same call the menu button makes, with no tab named.
        if (ui) ui->ShowMP("");
        Audioman::PlayButtonSound();
    });
    CloseWithEscape(page, &close);
    return page;
}

}  // namespace

void BuildMenuButton(GameObject& canvas, UIManager& manager) {
    Ref<UIManager> ui(&manager);
    // No tab named: the menu opens where the player left it.
    ui_kit::TextButton(widgets::canvas::kMenuButton, canvas, {{1, 1}, {-16, -12}, {190, 58}},
                       texts::battle::kUpgrades.english, [ui] {
                           if (ui) ui->ShowMP("");
                           Audioman::PlayButtonSound();
                       });
}

// Returns the shade, which is also handed to the manager as `Main`. The places are checked as the
// parts go in, so a part added too early is caught here rather than when a tab is looked up.
Image& BuildMainMenu(GameObject& canvas, UIManager& manager) {
    GameObject& menu = ui_kit::Fill(names::kMenu, canvas);
    Image& shade = menu.AddComponent<Image>();
    shade.color = kDim;
    Frame(menu);
    Coins(menu);
    std::array<Toggle*, kTabCount> tabs{};
    // UIManager finds the first three tabs by place: they follow the frame and the coins.
    for (size_t i = 0; i < names::kTabs.size(); ++i) tabs[i] = &Tab(menu, i, names::kTabs[i], *texts::menu::kTabs[i]);
    for (size_t i = 0; i < names::kTabs.size(); ++i)
        ui_kit::RequireChildAt(menu, names::kFirstTabChild + static_cast<int>(i), names::kTabs[i]);
    GameObject& turrets = Page(menu, names::kPages[0], manager, FillTurretsPage);
    // Joins the page after the box has its tiles, so its first enabling finds them in place.
    turrets.AddComponent<TurretStock>();
    GameObject& spells = Page(menu, names::kPages[1], manager, FillSpellPanel);
    GameObject& castle = Page(menu, names::kPages[2], manager, FillCastlePanel);
    // The enemies tab and page come after every place UIManager counts on.
    tabs.back() = &Tab(menu, names::kTabs.size(), names::kEnemiesTab, texts::menu::kEnemies);
    GameObject& enemies = Page(menu, names::kEnemiesPage, manager, FillEnemyPage);
    enemies.AddComponent<EnemyPage>();
    ui_kit::RequireChildAt(menu, names::kEnemiesTabChild, names::kEnemiesTab);
    ui_kit::RequireChildAt(menu, names::kEnemiesPageChild, names::kEnemiesPage);
    // The pages must be listed in the order of the tabs, and kFirstTab counts in that order too:
    // index 2 is the castle.
    GroupTabs(tabs, {&turrets, &spells, &castle, &enemies});
    manager.Main = &shade;
    manager.Magic = &spells;
    manager.Castle = &castle;
    // Hides the menu as a whole and leaves the pages' own states alone, so the choice made in
    // GroupTabs is kept.
    menu.SetActive(false);
    return shade;
}
