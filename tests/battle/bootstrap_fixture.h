// A battle scene reduced to what the bootstrap meets: the message panel, the card
// shop (cells, warehouse, card template), the turret container and the bootstrap,
// built in one construction scope as a scene is, on the engine's real store.
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/GameManager.h"
#include "battle_fixture.h"
#include "names/BattleCanvasWidgets.h"
#include "names/ShopBarWidgets.h"
#include "names/Tags.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/KavrelPlayerprefs.h"
#include "scenes/templates/TurretTemplates.h"
#include "ui/UDragMove.h"
#include "ui/UIManager.h"
#include "ui/UPickup.h"

namespace battle_test {

// Builds a small battle scene around the bootstrap and lets a test read back what the bootstrap
// made of the store. A test first writes its PlayerPrefs and debugSwitch, then calls Open, then
// uses the readers: turrets are found as children of the container, cards as children of the
// slots. The scene pointers are null and the slot lists empty until Open has run, and the readers
// that follow those pointers do not check them.
class BootstrapTest : public BattleTest {
protected:
    static constexpr int kCells = 16;
    static constexpr int kDepots = 4;

    GameManager* bootstrap = nullptr;
    GameObject* gun = nullptr;
    GameObject* message = nullptr;  // the message panel
    std::vector<GameObject*> cellSlots;
    std::vector<GameObject*> depotSlots;
    bool debugSwitch = false;

    // Builds the scene from the store as it stands; the bootstrap acts as the scene's
    // construction ends, before any frame runs.
    void Open() {
        // The scope holds the bootstrap back until EndConstruction, so its container, switch and
        // templates can be assigned after AddComponent. Without it the bootstrap could act while
        // those fields are still unset.
        engine.BeginConstruction();
        MessagePanel();
        Shop();
        gun = &GameObject::Create("Gun");
        bootstrap = &GameObject::Create("GameManager").AddComponent<GameManager>();
        bootstrap->Gun = gun;
        // Copied once, here: setting debugSwitch after Open does not reach the bootstrap.
        bootstrap->DebugSwitch = debugSwitch;
        TurretTemplates turrets = MakeTurretTemplates();
        // Templates are matched by position, turrets[0] to T1 up to turrets[5] to T6, so the order
        // of MakeTurretTemplates decides which field gets which.
        bootstrap->T1 = turrets[0];
        bootstrap->T2 = turrets[1];
        bootstrap->T3 = turrets[2];
        bootstrap->T4 = turrets[3];
        bootstrap->T5 = turrets[4];
        bootstrap->T6 = turrets[5];
        engine.EndConstruction();
    }

    // Takes direct children in sibling order, so lists built from it can be compared element by
    // element.
    std::vector<GameObject*> Turrets() const {
        std::vector<GameObject*> out;
        for (int n = 0; n < gun->transform().childCount(); ++n) out.push_back(&gun->transform().GetChild(n).gameObject());
        return out;
    }
    std::vector<std::string> TurretNames() const {
        std::vector<std::string> names;
        for (GameObject* turret : Turrets()) names.push_back(turret->name());
        return names;
    }
    // With several turrets of one name the first child wins; null when there is none.
    GameObject* Turret(const std::string& name) const {
        for (GameObject* turret : Turrets())
            if (turret->name() == name) return turret;
        return nullptr;
    }
    // Where the card of the named turret lies ("cell 2", "depot 0"), "" without one.
    std::string SlotOf(const std::string& turret) const {
        GameObject* object = Turret(turret);
        // A missing turret gives a marker text, so a test can tell it from a turret that has no
        // card, which reads "".
        return object ? UPickup::_Instance->SlotOf(*object) : "<no turret " + turret + ">";
    }
    static int CardsIn(const std::vector<GameObject*>& slots) {
        int cards = 0;
        // Counts whatever hangs directly under a slot, which works because Shop leaves the slots
        // without children.
        for (GameObject* slot : slots) cards += slot->transform().childCount();
        return cards;
    }
    std::string MessageText() const {
        using namespace widgets::message;
        // Walks by child position, not by name, so MessagePanel must keep the box and the line at
        // these indices.
        return message->transform().GetChild(kBoxChild).GetChild(kLineChild).gameObject().GetComponent<Text>()->text;
    }
    static std::string List(const std::string& key) { return PlayerPrefs::GetString(key); }

private:
    void MessagePanel() {
        GameObject& canvas = GameObject::Create(std::string(widgets::kCanvas));
        UIManager& ui = canvas.AddComponent<UIManager>();
        message = &GameObject::Create(std::string(widgets::message::kPanel), &canvas);
        GameObject& box = GameObject::Create(std::string(widgets::message::kBox), message);
        GameObject::Create(std::string(widgets::message::kLine), &box).AddComponent<Text>();
        // Hidden only after its parts exist, so the panel starts inactive and a test can see
        // whether it was opened.
        message->SetActive(false);
        ui.NoCoin = message;
    }

    void Shop() {
        UPickup& pickup = GameObject::Create("UPickup").AddComponent<UPickup>();
        pickup.instantiate = TemplateRef::Make("Card", [](GameObject& card) {
            card.SetTag(std::string(tags::shop::kCardOnCell));
            card.AddComponent<UDragMove>();
            GameObject::Create(std::string(widgets::card::kBadge), &card).AddComponent<Button>();
            GameObject::Create(std::string(widgets::card::kLevel), &card).AddComponent<Text>();
        });
        for (int n = 0; n < kCells; ++n) {
            GameObject& place = GameObject::Create(widgets::Numbered(widgets::shop_bar::kCellPrefix, n));
            // The pickup is given the outer place, while the fixture keeps the inner slot, the
            // object that carries the tag and whose children CardsIn counts.
            GameObject& slot = GameObject::Create(std::string(widgets::shop_bar::kSlot), &place);
            slot.SetTag(std::string(tags::shop::kLockedCell));
            cellSlots.push_back(&slot);
            pickup.cells.push_back(&place);
        }
        for (int n = 0; n < kDepots; ++n) {
            GameObject& place = GameObject::Create(widgets::Numbered(widgets::shop_bar::kDepotPrefix, n));
            GameObject& slot = GameObject::Create(std::string(widgets::shop_bar::kSlot), &place);
            slot.SetTag(std::string(tags::shop::kDepot));
            depotSlots.push_back(&slot);
            pickup.warehouse.push_back(&place);
        }
    }
};

}  // namespace battle_test
