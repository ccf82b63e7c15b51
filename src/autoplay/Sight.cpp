/*
 * Takes one snapshot of the battle as a player sees it. Look builds a new Sight each time and
 * hands it to the LookAt helpers, which find widgets by path and read numbers out of their labels;
 * level and castle hit points come from the engine's report instead. Something that is not on show
 * leaves its field empty or at a default, so callers must tell "no price" from a price. The path
 * builders also serve the clicks, so the widget read and the widget pressed go by the same name.
 */
#include "autoplay/Sight.h"

#include <cctype>
#include <cstdlib>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace autoplay {

namespace paths {

// Cells are numbered from 0 in the path as in the code, unlike kinds, which start at 1, and
// spells, which the builders below shift by one.
std::string Cell(int cell) { return "Canvasui/ShopBar/Cells/Cell" + std::to_string(cell) + "/Slot"; }
// A card is named after its kind's number: kind 5 on cell 2 is ".../Cell2/Slot/5/Btn". A wrong
// kind therefore gives a path to no card.
std::string CardBadge(int cell, int kind) { return Cell(cell) + "/" + std::to_string(kind) + "/Btn"; }
std::string Buy(int kind) { return "Canvasui/Purchase/Box/Buy" + std::to_string(kind); }
// Spell 0 is the widget Magic1, and likewise Card1 in the menu.
std::string Spell(int spell) { return "Canvasui/SpellBar/Magic" + std::to_string(spell + 1); }
std::string MenuClose(const std::string& page) { return "Canvasui/MainMenu/" + page + "/Close"; }
// The tier's button is called Upgrade, where the other rows have Buy.
std::string CastleBuy(const std::string& row) {
    return "Canvasui/MainMenu/Castle/Box/" + row + (row == "Tier" ? "/Upgrade" : "/Buy");
}
std::string SpellCardBuy(int spell) { return "Canvasui/MainMenu/Magic/Box/Card" + std::to_string(spell + 1) + "/Buy"; }

}  // namespace paths

namespace {

// The enemies are the spawner's children; the dying ones no longer count.
constexpr const char* kSpawner = "EnemyManager";
constexpr const char* kDying = "Die";
// The Turrets page is listed although nothing is read from it: the page name alone tells Shopper
// that the menu is open and which page to leave or close.
constexpr const char* kMenuPages[] = {"Castle", "Magic", "Turrets"};

// Whether a panel is open rests on this alone: an object that Find returns counts as shown.
bool Shown(const std::string& path) { return GameObject::Find(path) != nullptr; }

// The text of the label at `path` while it is drawn.
std::optional<std::string> Label(const std::string& path) {
    // A missing object, one without a Text and a disabled Text all give none, so a caller sees no
    // difference between them.
    GameObject* object = GameObject::Find(path);
    Text* text = object ? object->GetComponent<Text>() : nullptr;
    if (!text || !text->enabled()) return std::nullopt;
    return text->text;
}

// Every whole number written in a text, in order ("turret:4lvrampart:10lv" -> 4, 10).
std::vector<int> NumbersIn(const std::string& text) {
    std::vector<int> numbers;
    for (size_t i = 0; i < text.size();) {
        // The cast is needed because isdigit is undefined for negative values, which a plain char
        // can hold in non-ASCII text.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        // Only runs of digits count, so labels must write their numbers plainly: "1,200" would
        // give 1 and 200, and a minus sign is dropped.
        numbers.push_back(std::atoi(text.substr(i, end - i).c_str()));
        i = end;
    }
    return numbers;
}

// The first number of the label at `path`; none when it is hidden or holds none
// (a price that reads "highest level").
std::optional<int> NumberAt(const std::string& path) {
    std::optional<std::string> text = Label(path);
    if (!text) return std::nullopt;
    std::vector<int> numbers = NumbersIn(*text);
    if (numbers.empty()) return std::nullopt;
    return numbers.front();
}

// Fills in the unlocked flag, kind and level of each cell. A slot that is not found, or that holds
// no card, keeps the defaults for whatever was not read.
void LookAtCells(Sight& sight) {
    for (int cell = 0; cell < kCells; ++cell) {
        GameObject* slot = GameObject::Find(paths::Cell(cell));
        if (!slot) continue;
        CellSight& seen = sight.cells[static_cast<size_t>(cell)];
        seen.unlocked = slot->CompareTag("UCell");
        if (slot->transform().childCount() == 0) continue;
        // The slot's first child is taken as the card and its name as the kind; a name that does
        // not start with a number gives kind 0, which Shopper treats as a free cell.
        GameObject& card = slot->transform().GetChild(0).gameObject();
        seen.kind = std::atoi(card.name().c_str());
        // A card whose level label shows no number counts as level 1.
        seen.level = NumberAt(paths::Cell(cell) + "/" + card.name() + "/Level").value_or(1);
    }
}

void LookAtSpells(Sight& sight) {
    for (int spell = 0; spell < kSpells; ++spell) {
        GameObject* button = GameObject::Find(paths::Spell(spell));
        // The first child is the overlay that marks cooling, so a button without children cannot
        // be judged and keeps its defaults.
        if (!button || button->transform().childCount() == 0) continue;
        Image* overlay = button->transform().GetChild(0).gameObject().GetComponent<Image>();
        SpellSight& seen = sight.spells[static_cast<size_t>(spell)];
        // Ready means the overlay is not being drawn; a first child without an Image also counts
        // as ready.
        seen.ready = !(overlay && overlay->enabled());
        seen.cost = NumberAt(paths::Spell(spell) + "/Cost/Expend").value_or(0);
    }
}

// Enemies are listed in the order of the spawner's children. Without a spawner or a main camera
// the list stays empty.
void LookAtEnemies(Engine& engine, Sight& sight) {
    GameObject* spawner = GameObject::Find(kSpawner);
    Camera* camera = Camera::main();
    if (!spawner || !camera) return;
    const auto width = static_cast<float>(engine.screenWidth());
    const auto height = static_cast<float>(engine.screenHeight());
    Transform& field = spawner->transform();
    for (int n = 0; n < field.childCount(); ++n) {
        GameObject& enemy = field.GetChild(n).gameObject();
        if (!enemy.activeInHierarchy() || enemy.CompareTag(kDying)) continue;
        EnemySight seen;
        seen.ground = enemy.transform().position();
        glm::vec3 drawn = camera->WorldToScreenPoint(seen.ground);
        seen.screen = {drawn.x, drawn.y};
        // The depth test comes first because a point behind the camera can still project to
        // coordinates inside the screen. Points on the edge count as on screen. Enemies off screen
        // are listed too, so users of the list must check this flag.
        seen.onScreen = drawn.z > 0.0f && drawn.x >= 0.0f && drawn.x <= width && drawn.y >= 0.0f && drawn.y <= height;
        sight.enemies.push_back(seen);
    }
}

// Prices stay empty when no number is shown, while levels fall back to 0. Shopper relies on the
// order of the numbers in the requirements label, and a hidden label gives an empty list.
void LookAtCastlePage(MenuSight& menu) {
    const std::string box = "Canvasui/MainMenu/Castle/Box/";
    menu.tierPrice = NumberAt(box + "Tier/Upgrade/Price");
    menu.tierNeeds = NumbersIn(Label(box + "Tier/Requirements").value_or(""));
    menu.wallsPrice = NumberAt(box + "HitPoints/Buy/Price");
    menu.slotsPrice = NumberAt(box + "Slots/Buy/Price");
    menu.energyPrice = NumberAt(box + "Energy/Buy/Price");
    menu.wallsLevel = NumberAt(box + "HitPoints/Level").value_or(0);
    menu.slotsLevel = NumberAt(box + "Slots/Level").value_or(0);
    menu.energyLevel = NumberAt(box + "Energy/Level").value_or(0);
}

void LookAtMenu(MenuSight& menu) {
    // If several pages are found, the last one in kMenuPages wins; if none is, the page stays
    // empty, which means a closed menu.
    for (const char* page : kMenuPages)
        if (Shown(std::string("Canvasui/MainMenu/") + page)) menu.page = page;
    if (menu.page == "Castle") LookAtCastlePage(menu);
    if (menu.page == "Magic")
        for (int spell = 0; spell < kSpells; ++spell)
            menu.spellPrices[static_cast<size_t>(spell)] = NumberAt(paths::SpellCardBuy(spell) + "/Price");
}

void LookAtPanels(Sight& sight) {
    sight.tutorialStartShown = Shown(paths::kTutorialStart);
    sight.winShown = Shown("Canvasui/Win");
    if (GameObject* tick = GameObject::Find(paths::kWinTick))
        if (Toggle* toggle = tick->GetComponent<Toggle>()) sight.winVideoTicked = toggle->isOn();
    sight.overShown = Shown("Canvasui/Over");
    // The fill of the clock's face serves as the countdown's reading. AutoPlayer only compares it
    // with the last one to tell whether the clock still runs.
    if (GameObject* clock = GameObject::Find("Canvasui/Over/Clock"))
        if (Image* face = clock->GetComponent<Image>()) sight.overClock = face->fillAmount();
    sight.messageShown = Shown(paths::kMessage);
    sight.purchaseShown = Shown("Canvasui/Purchase");
    if (sight.purchaseShown)
        for (int kind = 1; kind <= kTurretKinds; ++kind)
            sight.purchasePrices[static_cast<size_t>(kind - 1)] = NumberAt(paths::Buy(kind) + "/Price");
    sight.infoShown = Shown("Canvasui/Reinforce/Info");
    sight.sellConfirmShown = Shown("Canvasui/Reinforce/SellConfirm");
    // Read only with the panel open, so an empty price beside infoShown means the panel offers no
    // upgrade price.
    if (sight.infoShown) sight.upgradePrice = NumberAt(std::string(paths::kUpgrade) + "/Price");
    LookAtMenu(sight.menu);
}

}  // namespace

// Parses the field's JSON text. A field that is absent, or whose text does not begin with a
// number, such as null or a quoted string, gives none rather than 0.
std::optional<double> ReportNumber(Engine& engine, std::string_view name) {
    for (const Engine::ReportField& field : engine.reportFields()) {
        if (field.name != name) continue;
        std::string json = field.json();
        char* end = nullptr;
        double value = std::strtod(json.c_str(), &end);
        if (end == json.c_str()) return std::nullopt;
        return value;
    }
    return std::nullopt;
}

// Only the exact text true counts; a missing field reads as false.
bool ReportFlag(Engine& engine, std::string_view name) {
    for (const Engine::ReportField& field : engine.reportFields())
        if (field.name == name) return field.json() == "true";
    return false;
}

Sight Look(Engine& engine) {
    Sight sight;
    sight.scene = engine.activeScene();
    // A hidden counter reads as 0 coins, which stops any purchase with a known price above 0.
    sight.coins = NumberAt("Canvasui/CoinTextCounter/CoinText").value_or(0);
    sight.energy = NumberAt("Canvasui/EnergyTextCounter/EnergyText").value_or(0);
    if (std::optional<double> level = ReportNumber(engine, "level")) sight.level = static_cast<int>(*level);
    // Without this field the castle counts as fallen, and AutoPlayer then neither casts nor buys.
    sight.castleHp = ReportNumber(engine, "castle_hp").value_or(0.0);
    sight.castleTotalHp = ReportNumber(engine, "castle_total_hp").value_or(0.0);
    LookAtPanels(sight);
    LookAtCells(sight);
    LookAtSpells(sight);
    LookAtEnemies(engine, sight);
    return sight;
}

}  // namespace autoplay
