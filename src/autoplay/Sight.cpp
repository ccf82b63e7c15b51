/*
 * Turns the active objects of the running scene into one fresh Sight per call. Look starts from a
 * Sight full of defaults and lets the helpers fill it in: objects are found by path, their labels
 * are read as text, and the numbers are picked out of that text. Whatever cannot be found keeps
 * its default, so a reader of the Sight sees a missing control as locked, free, not ready or
 * without a price. No state is kept between calls, and the report fields supply the level and the
 * castle's hit points.
 */
#include "autoplay/Sight.h"

#include <cctype>
#include <cstdlib>

#include "names/Tags.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace autoplay {

namespace paths {

namespace menu = widgets::main_menu;

std::string Cell(int cell) { return widgets::shop_bar::CellSlotPath(cell); }
std::string CardBadge(int cell, int kind) { return widgets::card::BadgeInSlot(Cell(cell), kind); }
std::string Buy(int kind) { return widgets::purchase::BuyPath(kind); }
// Spells count from 0 here but from 1 in the widget names, so spell 3 takes the fourth button;
// SpellCardBuy shifts the same way.
std::string Spell(int spell) { return widgets::spell_bar::ButtonPath(spell + 1); }
std::string MenuClose(std::string_view page) { return menu::PageClosePath(page); }
// The tier's button has a path of its own inside the castle box, while the other rows derive
// theirs from the row's name.
std::string CastleBuy(std::string_view row) {
    if (row == menu::castle::kTier) return widgets::Under(menu::castle::kBoxPath, menu::castle::kTierUpgradeIn);
    return widgets::Under(menu::castle::kBoxPath, menu::castle::RowBuyIn(row));
}
std::string SpellCardBuy(int spell) { return menu::spells::CardBuyPath(spell + 1); }

}  // namespace paths

namespace {

// The enemies are the spawner's children; the dying ones no longer count.
constexpr const char* kSpawner = "EnemyManager";
namespace menu = widgets::main_menu;

bool Shown(std::string_view path) { return GameObject::Find(path) != nullptr; }

// The text of the label at `path` while it is drawn.
std::optional<std::string> Label(std::string_view path) {
    GameObject* object = GameObject::Find(path);
    Text* text = object ? object->GetComponent<Text>() : nullptr;
    // An active object can still have its Text switched off, so the component is checked as well;
    // a missing object, a missing Text and a disabled one all give none.
    if (!text || !text->enabled()) return std::nullopt;
    return text->text;
}

// Every whole number written in a text, in order ("turret:4lvrampart:10lv" -> 4, 10).
std::vector<int> NumbersIn(const std::string& text) {
    // Only digits count: signs, points and commas merely separate, so "-5" gives 5 and "1.5" gives
    // 1 and 5.
    std::vector<int> numbers;
    for (size_t i = 0; i < text.size();) {
        // isdigit is undefined for negative values, which a plain char can hold for bytes outside
        // ASCII, hence the cast.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        // Runs to the end of the digits, so "lv10" gives 10 and not 1 and 0.
        size_t end = i;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        numbers.push_back(std::atoi(text.substr(i, end - i).c_str()));
        i = end;
    }
    return numbers;
}

// The first number of the label at `path`; none when it is hidden or holds none
// (a price that reads "highest level").
std::optional<int> NumberAt(std::string_view path) {
    std::optional<std::string> text = Label(path);
    if (!text) return std::nullopt;
    std::vector<int> numbers = NumbersIn(*text);
    if (numbers.empty()) return std::nullopt;
    return numbers.front();
}

void LookAtCells(Sight& sight) {
    for (int cell = 0; cell < kCells; ++cell) {
        GameObject* slot = GameObject::Find(paths::Cell(cell));
        if (!slot) continue;
        CellSight& seen = sight.cells[static_cast<size_t>(cell)];
        // Set before the test for a card, so that an empty cell still reports whether it is
        // unlocked.
        seen.unlocked = slot->CompareTag(tags::shop::kCell);
        if (slot->transform().childCount() == 0) continue;
        GameObject& card = slot->transform().GetChild(widgets::shop_bar::kCardChild).gameObject();
        // The kind comes from the digits that begin the card's object name; atoi ignores what
        // follows them and gives 0 when there are none, which reads as a free cell.
        seen.kind = std::atoi(card.name().c_str());
        // The label's path depends on the kind, so the kind must be read first. A card whose level
        // label is hidden or has no number counts as level 1.
        seen.level = NumberAt(widgets::card::LevelInSlot(paths::Cell(cell), seen.kind)).value_or(1);
    }
}

void LookAtSpells(Sight& sight) {
    for (int spell = 0; spell < kSpells; ++spell) {
        GameObject* button = GameObject::Find(paths::Spell(spell));
        using widgets::spell_bar::kMaskChild;
        // The child count is checked because GetChild is about to ask for the overlay's index. A
        // button skipped here stays not ready with cost 0, and SpellCaster casts no such spell.
        if (!button || button->transform().childCount() <= kMaskChild) continue;
        Image* overlay = button->transform().GetChild(kMaskChild).gameObject().GetComponent<Image>();
        SpellSight& seen = sight.spells[static_cast<size_t>(spell)];
        seen.ready = !(overlay && overlay->enabled());
        // A cost that cannot be read becomes 0, which SpellCaster refuses rather than treats as
        // free.
        seen.cost = NumberAt(widgets::Under(paths::Spell(spell), widgets::spell_bar::kExpendIn)).value_or(0);
    }
}

void LookAtEnemies(Engine& engine, Sight& sight) {
    GameObject* spawner = GameObject::Find(kSpawner);
    Camera* camera = Camera::main();
    if (!spawner || !camera) return;
    const auto width = static_cast<float>(engine.screenWidth());
    const auto height = static_cast<float>(engine.screenHeight());
    Transform& field = spawner->transform();
    for (int n = 0; n < field.childCount(); ++n) {
        GameObject& enemy = field.GetChild(n).gameObject();
        if (!enemy.activeInHierarchy() || enemy.CompareTag(tags::enemy::kDying)) continue;
        EnemySight seen;
        seen.ground = enemy.transform().position();
        glm::vec3 drawn = camera->WorldToScreenPoint(seen.ground);
        seen.screen = {drawn.x, drawn.y};
        // Depth is tested too, since a point behind the camera can still project to x and y within
        // the screen. The screen's edges count as inside.
        seen.onScreen = drawn.z > 0.0f && drawn.x >= 0.0f && drawn.x <= width && drawn.y >= 0.0f && drawn.y <= height;
        // Enemies off screen are kept: they count towards the boost's threshold, while
        // DensestCrowd passes over them.
        sight.enemies.push_back(seen);
    }
}

void LookAtCastlePage(MenuSight& seen) {
    namespace castle = menu::castle;
    auto at = [](std::string_view part) { return widgets::Under(castle::kBoxPath, part); };
    // Prices stay optional so that a row without one differs from a row costing 0; the levels
    // below fall back to 0 instead.
    seen.tierPrice = NumberAt(at(castle::kTierPriceIn));
    seen.tierNeeds = NumbersIn(Label(at(castle::kTierRequirementsIn)).value_or(""));
    seen.wallsPrice = NumberAt(at(castle::RowPriceIn(castle::kHitPointsRow)));
    seen.slotsPrice = NumberAt(at(castle::RowPriceIn(castle::kSlotsRow)));
    seen.energyPrice = NumberAt(at(castle::RowPriceIn(castle::kEnergyRow)));
    seen.wallsLevel = NumberAt(at(castle::RowLevelIn(castle::kHitPointsRow))).value_or(0);
    seen.slotsLevel = NumberAt(at(castle::RowLevelIn(castle::kSlotsRow))).value_or(0);
    seen.energyLevel = NumberAt(at(castle::RowLevelIn(castle::kEnergyRow))).value_or(0);
}

void LookAtMenu(MenuSight& seen) {
    // The page stays empty when none is shown, which AnyPanelShown takes as a closed menu. Were
    // several shown, the last in kPages would win.
    for (std::string_view page : menu::kPages)
        if (Shown(menu::PagePath(page))) seen.page = std::string(page);
    if (seen.page == menu::kCastlePage) LookAtCastlePage(seen);
    if (seen.page == menu::kSpellsPage)
        for (int spell = 0; spell < kSpells; ++spell)
            seen.spellPrices[static_cast<size_t>(spell)] =
                NumberAt(widgets::Under(paths::SpellCardBuy(spell), menu::kPrice));
}

void LookAtPanels(Sight& sight) {
    sight.tutorialStartShown = Shown(paths::kTutorialStart);
    sight.winShown = Shown(widgets::win::kPanelPath);
    if (GameObject* tick = GameObject::Find(paths::kWinTick))
        if (Toggle* toggle = tick->GetComponent<Toggle>()) sight.winVideoTicked = toggle->isOn();
    sight.overShown = Shown(widgets::over::kPanelPath);
    if (GameObject* clock = GameObject::Find(widgets::over::kClockPath))
        if (Image* face = clock->GetComponent<Image>()) sight.overClock = face->fillAmount();
    sight.messageShown = Shown(paths::kMessage);
    sight.purchaseShown = Shown(widgets::purchase::kPanelPath);
    // Kinds run from 1 and the array from 0, so kind 1's price goes to index 0. With the panel
    // closed the prices stay none.
    if (sight.purchaseShown)
        for (int kind = 1; kind <= kTurretKinds; ++kind)
            sight.purchasePrices[static_cast<size_t>(kind - 1)] = NumberAt(widgets::Under(paths::Buy(kind), widgets::purchase::kPrice));
    sight.infoShown = Shown(widgets::reinforce::kInfoPath);
    sight.sellConfirmShown = Shown(widgets::reinforce::kSellConfirmPath);
    if (sight.infoShown) sight.upgradePrice = NumberAt(widgets::reinforce::kUpgradePricePath);
    LookAtMenu(sight.menu);
}

}  // namespace

std::optional<double> ReportNumber(Engine& engine, std::string_view name) {
    for (const Engine::ReportField& field : engine.reportFields()) {
        if (field.name != name) continue;
        std::string json = field.json();
        char* end = nullptr;
        double value = std::strtod(json.c_str(), &end);
        // strtod leaves end at the start when it can read no number, as with "null", so that case
        // gives none instead of 0.
        if (end == json.c_str()) return std::nullopt;
        return value;
    }
    return std::nullopt;
}

bool ReportFlag(Engine& engine, std::string_view name) {
    // The JSON text must be exactly "true"; another value or an unknown name gives false.
    for (const Engine::ReportField& field : engine.reportFields())
        if (field.name == name) return field.json() == "true";
    return false;
}

Sight Look(Engine& engine) {
    Sight sight;
    sight.scene = engine.activeScene();
    sight.coins = NumberAt(widgets::canvas::kCoinsPath).value_or(0);
    sight.energy = NumberAt(widgets::canvas::kEnergyPath).value_or(0);
    // Level is left unset when the report has no number, so it cannot be mistaken for level 0.
    if (std::optional<double> level = ReportNumber(engine, "level")) sight.level = static_cast<int>(*level);
    sight.castleHp = ReportNumber(engine, "castle_hp").value_or(0.0);
    // A total of 0 stands for an unknown castle; SpellCaster stops on it before dividing by it.
    sight.castleTotalHp = ReportNumber(engine, "castle_total_hp").value_or(0.0);
    LookAtPanels(sight);
    LookAtCells(sight);
    LookAtSpells(sight);
    LookAtEnemies(engine, sight);
    return sight;
}

}  // namespace autoplay
