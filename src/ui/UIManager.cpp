/*
 * Fills the castle and spell pages of the Upgrades menu from the stored progress, sells what they
 * offer, and runs the battle screen's shared panels: the menu itself, the message line and the
 * purchase panel. Start calls the init methods, which write the texts and bind the buy buttons. A
 * press then runs a Raise or Buy method, which has the price paid and calls the init or Show
 * method again, so the next level and price appear. PTLV, CBLV and MFLV hold the levels last
 * shown, and RaiseTier tests its requirements against them.
 */
#include "ui/UIManager.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "battle/GameManager.h"
#include "bridge/IosData.h"
#include "names/BattleCanvasWidgets.h"
#include "names/MainMenuWidgets.h"
#include "names/Messages.h"
#include "names/Tags.h"
#include "names/Texts.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "progress/PrefKeys.h"
#include "progress/Wallet.h"
#include "sound/Audioman.h"
#include "spells/Magic1.h"
#include "spells/Magic2.h"
#include "spells/Magic3.h"
#include "spells/Magic4.h"
#include "ui/AndroidTouch.h"
#include "ui/UPickup.h"

// One castle row sold by level. The hit points and the energy differ just in this data, so ShowRow
// and BuyRow serve both; a changed price or step belongs in the two constants below, not in the
// methods.
struct UIManager::CastleRow {
    std::string_view path;
    prefs::IntKey level;
    // The stored amount a level adds to, and by how much.
    prefs::IntKey amount;
    int amountStep;
    // The price is level * pricePerLevel + priceBase: with 500 and 1000, the hit points at level 3
    // cost 3 * 500 + 1000 = 2500.
    int pricePerLevel;
    int priceBase;
    // Printed with the price on each press.
    std::string_view debugText;
    // The manager's field that ShowRow sets to the level it read, so RaiseTier can test it without
    // asking the store.
    int UIManager::*mirror;

    // Without wrapping: a level pushed far enough asks a price no purse can pay.
    std::int64_t PriceAt(int at) const { return static_cast<std::int64_t>(at) * pricePerLevel + priceBase; }
};

namespace {

constexpr int kSlotPrice = 250;
// Cells a store edited below zero counts as: the count a new game starts with.
constexpr int kSlotsWhenUnusable = 4;

void SetText(GameObject* part, std::string_view text) {
    if (!part) return;
    if (Text* label = part->GetComponent<Text>()) label->text = std::string(text);
}

// Replaces every handler of the button on `part`; an empty `handler` leaves none.
void Rebind(GameObject* part, std::function<void()> handler) {
    Button* button = part ? part->GetComponent<Button>() : nullptr;
    if (!button) return;
    // The init and Show methods bind again after a purchase; without this the handlers would pile
    // up and one press would buy several times.
    button->onClick.RemoveAllListeners();
    if (handler) button->onClick.AddListener(std::move(handler));
}

namespace menu_names = widgets::main_menu;
namespace castle_names = widgets::main_menu::castle;
namespace card_names = widgets::main_menu::spells;

// A part of a menu page, below the page's box.
GameObject* PartOf(const ObjectRef& page, std::string_view path) {
    // A missing page, or one without its box, gives null, which SetText and Rebind accept, so a
    // scene lacking a part just leaves it out.
    if (!page || page->transform().childCount() <= menu_names::kBoxChild) return nullptr;
    Transform* part = page->transform().GetChild(menu_names::kBoxChild).Find(path);
    return part ? &part->gameObject() : nullptr;
}

void SetFieldAttention(bool onField) {
    if (AndroidTouch* touch = AndroidTouch::_Instance.get()) touch->UIBool = onField;
}

}  // namespace

// +1000 castle hit points and +50 energy limit a level; neither row has a cap.
const UIManager::CastleRow UIManager::kHitPointRow{castle_names::kHitPointsRow, prefs::MyHPLV, prefs::MyHP, 1000, 500, 1000, "ksjgkjgk",
                                                   &UIManager::CBLV};
const UIManager::CastleRow UIManager::kEnergyRow{castle_names::kEnergyRow, prefs::MFLV, prefs::MFLVNum, 50, 800, 1260, "oiuylhb",
                                                 &UIManager::MFLV};

void UIManager::Awake() {
    _Instance = this;
    ScreenWidth = static_cast<float>(Engine::Current().screenWidth());
    ScreenHeight = static_cast<float>(Engine::Current().screenHeight());
}

void UIManager::Start() {
    BigCBInit();
    PTInit();
    CBInit();
    MFInit();
    InitMoFa();
}

// ---------------------------------------------------------------------------------
// Castle tier

void UIManager::BigCBInit() {
    for (const ObjectRef& model : MainCBMoedl)
        if (model) model->SetActive(false);
    int tier = prefs::BigCB.Get();
    // A stored tier outside 1 to kTopTier leaves no castle model showing and the tier texts and
    // button untouched; ShownTier then gives 0.
    if (tier < 1 || tier > kTopTier) return;
    // Tier 1 is entry 0. The model and picture lists are checked for length, since they may hold
    // fewer entries than there are tiers.
    auto entry = static_cast<size_t>(tier - 1);
    if (entry < MainCBMoedl.size() && MainCBMoedl[entry]) MainCBMoedl[entry]->SetActive(true);
    if (GameObject* picture = CastlePart(castle_names::kTierPictureIn); picture && entry < MainCBMoedlImage.size())
        if (Image* image = picture->GetComponent<Image>()) image->sprite = MainCBMoedlImage[entry];
    ShowTierBonus(tier);
    // The top tier has no next step, so this returns before kTierSteps is read, and the upgrade
    // button is left without a handler.
    if (tier == kTopTier) {
        SetText(CastlePart(castle_names::kTierRequirementsIn), texts::castle::kTopTierRequirements.english);
        SetText(CastlePart(castle_names::kTierPriceIn), texts::castle::kHighestLevel.english);
        Rebind(CastlePart(castle_names::kTierUpgradeIn), nullptr);
        return;
    }
    const TierStep& step = kTierSteps[entry];
    SetText(CastlePart(castle_names::kTierRequirementsIn),
            texts::castle::kTierRequirements.With(step.slotLevel, step.rowLevel, step.rowLevel));
    SetText(CastlePart(castle_names::kTierPriceIn), std::to_string(step.price));
    // The handler holds a Ref and its own copy of the step: it does nothing once the manager is
    // gone, and it sells the step shown on the page.
    Ref<UIManager> self(this);
    Rebind(CastlePart(castle_names::kTierUpgradeIn), [self, step] {
        if (self) self->RaiseTier(step);
    });
}

void UIManager::ShowTierBonus(int tier) {
    SetText(CastlePart(castle_names::kTierLifeIn), texts::castle::kLifeBonus.With(tier));
    SetText(CastlePart(castle_names::kTierEnergyIn), texts::castle::kEnergyBonus.With(tier));
    SetText(CastlePart(castle_names::kTierDamageIn), texts::castle::kDamageBonus.With(tier));
}

// The requirements are tested before the coins.
void UIManager::RaiseTier(const TierStep& step) {
    if (GameManager::RefuseWhileHeld()) return;
    // The three levels are read at the press, so purchases made since BigCBInit bound this handler
    // count towards the terms.
    if (PTLV < step.slotLevel || CBLV < step.rowLevel || MFLV < step.rowLevel) {
        GameManager::DebugLog("未达成升级条件");
        ShowMessage(texts::message::kUnfulfilledTerms.english);
    } else if (prefs::TryPay(prefs::Coin, step.price)) {
        // Storing the next tier and running BigCBInit again swaps the model and binds the
        // following step, so a second press pays the next price.
        prefs::BigCB.Set(prefs::BigCB.Get() + 1);
        BigCBInit();
    } else {
        GameManager::DebugLog("金币不足");
        ShowMessage(texts::message::kShortCoins.english);
    }
    GameManager::DebugLog("yeyeyeye");
}

// ---------------------------------------------------------------------------------
// Cell slots

// A count edited below zero is read as a new game's four cells (and warned about once);
// the store keeps what it holds.
int UIManager::UnlockedSlots() {
    return prefs::TurretNums.GetAtLeast(0, kSlotsWhenUnusable, "a number of cells, 0 or more");
}

void UIManager::PTInit() {
    int slots = UnlockedSlots();
    // Levels count from a new game's four cells: 4 cells are level 1, 7 cells level 4.
    PTLV = slots - 3;
    SetText(CastlePart(castle_names::RowLevelIn(castle_names::kSlotsRow)), texts::battle::kCardLevel.With(PTLV));
    const std::optional<std::int64_t> price = RowPrice(castle_names::kSlotsRow);
    SetText(CastlePart(castle_names::RowPriceIn(castle_names::kSlotsRow)),
            price ? std::to_string(*price) : std::string(texts::castle::kHighestLevel.english));
    Ref<UIManager> self(this);
    Rebind(CastlePart(castle_names::RowBuyIn(castle_names::kSlotsRow)), [self] {
        if (self) self->BuySlot();
    });
}

// UPickup checks and takes the coins, unlocks the slot and shows "Short Coins" itself.
void UIManager::BuySlot() {
    if (GameManager::RefuseWhileHeld()) return;
    if (const std::optional<std::int64_t> price = RowPrice(castle_names::kSlotsRow)) {
        if (UPickup* pickup = UPickup::_Instance.get()) pickup->TurretNum(*price);
        // PTInit runs whether or not the coins sufficed, since UPickup does the buying; it reads
        // the count again and shows what is now stored.
        PTInit();
    }
    Audioman::PlayButtonSound();
}

// ---------------------------------------------------------------------------------
// Castle hit points and energy

void UIManager::CBInit() { ShowRow(kHitPointRow); }

void UIManager::MFInit() { ShowRow(kEnergyRow); }

void UIManager::ShowRow(const CastleRow& row) {
    int level = row.level.Get();
    this->*row.mirror = level;
    SetText(CastlePart(castle_names::RowLevelIn(row.path)), texts::battle::kCardLevel.With(level));
    SetText(CastlePart(castle_names::RowPriceIn(row.path)), std::to_string(row.PriceAt(level)));
    Ref<UIManager> self(this);
    // A pointer is enough: the rows passed here are the class's static constants, which outlive
    // the handler.
    const CastleRow* bought = &row;
    Rebind(CastlePart(castle_names::RowBuyIn(row.path)), [self, bought] {
        if (self) self->BuyRow(*bought);
    });
}

// The level is read afresh on each press, so the price paid is the one on the button.
void UIManager::BuyRow(const CastleRow& row) {
    if (GameManager::RefuseWhileHeld()) return;
    int level = row.level.Get();
    std::int64_t price = row.PriceAt(level);
    GameManager::DebugLog(std::string(row.debugText) + std::to_string(price));
    // A payable price keeps the level far below INT_MAX, so level + 1 cannot wrap; the
    // amount stops at the int limit.
    if (prefs::TryPay(prefs::Coin, price)) {
        // Example: an energy press at level 2 pays 2 * 800 + 1260 = 2860, stores level 3 and adds
        // 50 to the amount; ShowRow then prints 3 * 800 + 1260 = 3660.
        row.level.Set(level + 1);
        prefs::Credit(row.amount, row.amountStep);
        ShowRow(row);
    } else {
        GameManager::DebugLog("金币不足");
        ShowMessage(texts::message::kShortCoins.english);
    }
    Audioman::PlayButtonSound();
}

// ---------------------------------------------------------------------------------
// Spell cards

SpellButton* UIManager::SpellAt(int index) {
    // Indexes run from 0 here, while the card names count from 1. The result is null when the
    // spell has no instance, so callers test it before use.
    switch (index) {
        case 0: return Magic1::_Instance.get();
        case 1: return Magic2::_Instance.get();
        case 2: return Magic3::_Instance.get();
        case 3: return Magic4::_Instance.get();
        default: return nullptr;
    }
}

void UIManager::InitMoFa() {
    for (int index = 0; index < 4; ++index) ShowCard(index);
}

namespace {

struct CardTexts {
    std::string describe;
    std::string effect;
};

// Each branch takes its instance for its own index alone; an unknown index or an absent spell
// falls through to blank texts, a case ShowCard rules out by testing SpellAt first.
CardTexts TextsOf(int index) {
    if (Magic1* boost = index == 0 ? Magic1::_Instance.get() : nullptr)
        return {texts::spells::kBoostDescribe.With(boost->MagicMultiplying),
                texts::spells::kBoostEffect.With(boost->MagicMultiplying)};
    if (Magic2* heal = index == 1 ? Magic2::_Instance.get() : nullptr)
        return {texts::spells::kHealDescribe.With(heal->HPMultiplying),
                texts::spells::kHealEffect.With(heal->HPMultiplying)};
    if (Magic3* meteor = index == 2 ? Magic3::_Instance.get() : nullptr)
        return {texts::spells::kMeteorDescribe.With(meteor->Magic3Harm), texts::spells::kHarm.With(meteor->Magic3Harm)};
    if (Magic4* frost = index == 3 ? Magic4::_Instance.get() : nullptr)
        return {texts::spells::kFrostDescribe.With(frost->Magic4Harm), texts::spells::kHarm.With(frost->Magic4Harm)};
    return {};
}

}  // namespace

// A card whose spell is not in the scene keeps its texts and sells nothing.
void UIManager::ShowCard(int index) {
    SpellButton* spell = SpellAt(index);
    if (!spell) return;
    const int card = index + 1;
    CardTexts texts = TextsOf(index);
    SetText(MagicPart(card_names::CardPartIn(card, menu_names::kLevel)), texts::spells::kLevel.With(spell->Level()));
    SetText(MagicPart(card_names::CardPartIn(card, card_names::kDescribe)), texts.describe);
    SetText(MagicPart(card_names::CardPartIn(card, card_names::kEffect)), texts.effect);
    SetText(MagicPart(card_names::CardPartIn(card, card_names::kCost)), texts::spells::kCost.With(spell->Expend));
    SetText(MagicPart(castle_names::RowPriceIn(card_names::CardName(card))), std::to_string(spell->UpgradePrice()));
    Ref<UIManager> self(this);
    Rebind(MagicPart(castle_names::RowBuyIn(card_names::CardName(card))), [self, index] {
        if (self) self->BuyCard(index);
    });
}

// The spell checks and takes the coins; no sound is played.
void UIManager::BuyCard(int index) {
    if (GameManager::RefuseWhileHeld()) return;
    SpellButton* spell = SpellAt(index);
    if (!spell) return;
    if (!spell->Upgrades()) {
        GameManager::DebugLog("金币不足");
        ShowMessage(texts::message::kShortCoins.english);
        return;
    }
    ShowCard(index);
}

// ---------------------------------------------------------------------------------
// Prices

std::optional<std::int64_t> UIManager::TierPrice() {
    const int tier = prefs::BigCB.Get();
    // Entry tier - 1 holds the step up from that tier, so tier 1 reads entry 0. The top tier, with
    // nothing above it, has no price, like a tier out of range.
    if (tier < 1 || tier >= kTopTier) return std::nullopt;
    return kTierSteps[tier - 1].price;
}

// Rows are told apart by their path, and an unknown one has no price. PTInit and BuySlot both ask
// here, so the price shown and the price charged follow one rule.
std::optional<std::int64_t> UIManager::RowPrice(std::string_view row) {
    if (row == kHitPointRow.path) return kHitPointRow.PriceAt(kHitPointRow.level.Get());
    if (row == kEnergyRow.path) return kEnergyRow.PriceAt(kEnergyRow.level.Get());
    if (row != castle_names::kSlotsRow) return std::nullopt;
    const int slots = UnlockedSlots();
    // The price grows with the cells already open: at 4 cells the next costs 4 * 250 = 1000.
    // kLastSlotBought is the highest count that can still buy one.
    if (slots > kLastSlotBought) return std::nullopt;
    return static_cast<std::int64_t>(slots) * kSlotPrice;
}

std::optional<std::int64_t> UIManager::SpellCardPrice(int index) {
    SpellButton* spell = SpellAt(index);
    if (!spell) return std::nullopt;
    return spell->UpgradePrice();
}

// ---------------------------------------------------------------------------------
// Main menu

Toggle* UIManager::TabToggle(int index) const {
    Image* menu = Main.get();
    if (!menu) return nullptr;
    Transform& tabs = menu->transform();
    int child = menu_names::kFirstTabChild + index;
    return child < tabs.childCount() ? tabs.GetChild(child).gameObject().GetComponent<Toggle>() : nullptr;
}

void UIManager::ShowMP(std::string_view type) {
    Image* menu = Main.get();
    if (!menu) return;
    GameObject& object = menu->gameObject();
    // An open menu closes whatever tab is asked for, and the field gets the attention back.
    if (object.activeSelf()) {
        object.SetActive(false);
        SetFieldAttention(true);
        return;
    }
    SetFieldAttention(false);
    object.SetActive(true);
    for (int tab = 0; tab < 3; ++tab) {
        if (menu_names::kTabs[static_cast<size_t>(tab)] != type) continue;
        // The chosen tab first, so that at no moment are all three off.
        if (Toggle* chosen = TabToggle(tab)) chosen->SetIsOn(true);
        for (int other = 0; other < 3; ++other)
            if (Toggle* toggle = TabToggle(other); toggle && other != tab) toggle->SetIsOn(false);
    }
}

std::string UIManager::OpenTab() const {
    Image* menu = Main.get();
    // Closing the menu leaves its toggles set, so they are asked only while it is active.
    if (!menu || !menu->gameObject().activeSelf()) return "";
    for (int tab = 0; tab < 3; ++tab)
        if (Toggle* toggle = TabToggle(tab); toggle && toggle->isOn()) return std::string(menu_names::kTabs[static_cast<size_t>(tab)]);
    // The enemies' tab sits after the pages this manager fills, so it has no index here.
    Transform& tabs = menu->transform();
    if (menu_names::kEnemiesTabChild < tabs.childCount())
        if (auto* toggle = tabs.GetChild(menu_names::kEnemiesTabChild).gameObject().GetComponent<Toggle>(); toggle && toggle->isOn())
            return std::string(menu_names::kEnemiesTab);
    return "";
}

int UIManager::ShownTier() const {
    // Asks the models, not the stored tier, so it tells what the scene shows: entry 2 active means
    // tier 3, and 0 means no model is on.
    for (size_t entry = 0; entry < MainCBMoedl.size(); ++entry)
        if (MainCBMoedl[entry] && MainCBMoedl[entry]->activeSelf()) return static_cast<int>(entry) + 1;
    return 0;
}

// ---------------------------------------------------------------------------------
// Messages, slots, restart, video

void UIManager::ShowMessage(std::string_view message) {
    GameObject* panel = NoCoin.get();
    if (!panel) return;
    panel->SetActive(true);
    panel->SendMessage(messages::notice::MessageShown);  // one already showing starts its time again
    Transform& box = panel->transform();
    using namespace widgets::message;
    // A panel without the expected children still shows and restarts its time; just the text is
    // skipped. The counts are tested before GetChild so that no missing child is asked for.
    if (box.childCount() <= kBoxChild || box.GetChild(kBoxChild).childCount() <= kLineChild) return;
    if (auto* line = box.GetChild(kBoxChild).GetChild(kLineChild).gameObject().GetComponent<Text>())
        line->text = std::string(message);
}

void UIManager::ShowBuyTaUI(GameObject& ga) {
    const char* debugText = nullptr;
    if (ga.CompareTag(tags::shop::kCell)) debugText = "买塔";
    else if (ga.CompareTag(tags::shop::kDepot)) debugText = "仓库买塔";
    // debugText doubles as the test: still null means the slot is neither an open cell nor a
    // warehouse place, and the purchase panel stays shut.
    if (!debugText) return GameManager::DebugLog(ga.CompareTag(tags::shop::kLockedCell) ? "锁着呢" : ga.tag());
    GameManager::DebugLog(debugText);
    if (GameObject* panel = Purchase.get()) panel->SetActive(true);
    if (GameManager* bootstrap = GameManager::_Instance.get()) bootstrap->UIitem = &ga;
}

void UIManager::OverBtn() {
    // The win panel stops the game's clock, so it is set running before the battle loads;
    // otherwise the new one could start at a standstill.
    Time::SetTimeScale(1.0f);
    SceneManager::LoadScene("Game");
}

void UIManager::AdMagicBtn() {
    if (IosData* bridge = IosData::_Instance.get()) bridge->ShowVideo(kEnergyVideo);
}

GameObject* UIManager::CastlePart(std::string_view path) const { return PartOf(Castle, path); }

GameObject* UIManager::MagicPart(std::string_view path) const { return PartOf(Magic, path); }
