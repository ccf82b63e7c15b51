// Dragging turret cards with the pointer: every case of a release, the swaps and the
// turrets' states they change, the place key, and the card's badge keeping a click.
#include <gtest/gtest.h>

#include "card_scene.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/BtnDownPU.h"

namespace card_test {
namespace {

// The fixture puts cards on slots directly and then drags them with the pointer. Swaps move cards
// between slots, so the tests look a card up again through CardOf after each drop instead of
// remembering its slot.
class UDragMoveTest : public CardScene {
protected:
    // A turret with its card on cell `cell` or in warehouse slot `depot`.
    GameObject& OnCell(const std::string& name, int cell) {
        GameObject& turret = Turret(name);
        // This Pickup is given its slot, so a test can start a card on cell 5 although cells 0 to
        // 3 are the ones unlocked at the start.
        pickup->Pickup(CellSlot(cell), turret, 0, 0);
        return turret;
    }
    GameObject& InDepot(const std::string& name, int depot) {
        GameObject& turret = Turret(name);
        // A turret in the warehouse is inactive, so it is switched off before its card is made and
        // every test starts from the state of a stored turret.
        turret.SetActive(false);
        pickup->Pickup(DepotSlot(depot), turret, 0, 0);
        return turret;
    }
    GameObject& CardOf(const GameObject& turret) {
        // The match is by the turret's address, not by name. A card in mid-drag hangs under
        // another parent and is not found here, so a test that looks at a lifted card must take
        // its reference before the press.
        for (GameObject* slot : AllSlots())
            if (GameObject* card = CardIn(*slot); card && UPickup::TurretOf(*card) == &turret) return *card;
        ADD_FAILURE() << turret.name() << " has no card on a slot";
        // ADD_FAILURE marks the test as failed but lets it run on, and the function must return
        // some object. Gun stands in so that the caller does not work on a null reference.
        return *gun;
    }
    std::vector<GameObject*> AllSlots() {
        std::vector<GameObject*> slots;
        for (int i = 0; i < kCellPlaces; ++i) slots.push_back(&CellSlot(i));
        for (int i = 0; i < UPickup::kWarehouseSlots; ++i) slots.push_back(&DepotSlot(i));
        return slots;
    }
    // The key is the word Warehouse with the turret's name behind it, such as WarehouseT11. The
    // tests read 1 for a turret on a cell and 2 for one in the warehouse; 0 is the default for a
    // key that was not written.
    int PlaceKey(const GameObject& turret) { return PlayerPrefs::GetInt("Warehouse" + turret.name(), 0); }
    // Where the turret stands, seen from above.
    glm::vec2 Ground(const GameObject& object) {
        // Height is dropped, so a turret counts as standing on its mount when x and z agree.
        glm::vec3 p = object.transform().position();
        return {p.x, p.z};
    }
    glm::vec2 Mount(int cell) { return Ground(*mounts[static_cast<size_t>(cell)]); }
};

TEST_F(UDragMoveTest, ALiftedCardFollowsThePointerAboveEverySlot) {
    GameObject& turret = OnCell("T11", 0);
    Frame();
    GameObject& card = CardOf(turret);
    glm::vec2 start = Centre(card);
    Press(start);
    MoveTo(start + glm::vec2(40, 120));
    // Both moves are measured from the press point, so the card must end at an offset of (80,
    // 200), not at the sum of the two steps.
    MoveTo(start + glm::vec2(80, 200));
    EXPECT_EQ(card.transform().parent()->gameObject().name(), "InitCanvas");
    EXPECT_FLOAT_EQ(card.transform().localScale().x, 0.8f);
    EXPECT_FALSE(Child(card, 0).activeSelf());
    EXPECT_FALSE(Child(card, 1).activeSelf());
    // While it is lifted the card must let raycasts through, or the release would hit the card
    // itself instead of the slot or card under the pointer.
    EXPECT_FALSE(CanvasGroup::BlocksRaycasts(card));
    ExpectPos(Centre(card), start + glm::vec2(80, 200));
    // The card now hangs under InitCanvas, so its turret belongs to no slot until the release, and
    // SlotOf answers with an empty string.
    EXPECT_EQ(pickup->SlotOf(turret), "");
    Release(Centre(CellSlot(0)));
    EXPECT_FLOAT_EQ(card.transform().localScale().x, 1.0f);
    EXPECT_TRUE(Child(card, 0).activeSelf());
    EXPECT_TRUE(CanvasGroup::BlocksRaycasts(card));
}

TEST_F(UDragMoveTest, ACardDroppedOnAFreeCellTakesItAndItsTurretMovesToTheCellsMount) {
    GameObject& turret = OnCell("T11", 0);
    Frame();
    Drag(CardOf(turret), CellSlot(3));
    EXPECT_EQ(CardIn(CellSlot(3)), &CardOf(turret));
    EXPECT_EQ(CardIn(CellSlot(0)), nullptr);
    EXPECT_TRUE(turret.activeSelf());
    ExpectPos(Ground(turret), Mount(3));
    ExpectPos(Centre(CardOf(turret)), Centre(CellSlot(3)));
}

TEST_F(UDragMoveTest, AWarehouseCardDroppedOnAFreeCellBringsItsTurretOut) {
    GameObject& turret = InDepot("T11", 1);
    Frame();
    EXPECT_EQ(PlaceKey(turret), 2);
    Drag(CardOf(turret), CellSlot(2));
    EXPECT_TRUE(turret.activeSelf());
    EXPECT_EQ(CardOf(turret).tag(), "UItem");
    ExpectPos(Ground(turret), Mount(2));
    // The tag, the active state and the position are checked right after the drop, the place key
    // after one more frame.
    Frame();
    EXPECT_EQ(PlaceKey(turret), 1);
}

TEST_F(UDragMoveTest, ACardDroppedInAFreeWarehouseSlotStoresItsTurret) {
    GameObject& turret = OnCell("T11", 0);
    Frame();
    EXPECT_EQ(PlaceKey(turret), 1);
    Drag(CardOf(turret), DepotSlot(3));
    EXPECT_EQ(pickup->SlotOf(turret), "depot 3");
    EXPECT_EQ(CardOf(turret).tag(), "TaStore");
    EXPECT_FALSE(turret.activeSelf());
    Frame();
    EXPECT_EQ(PlaceKey(turret), 2);
}

// A warehouse slot whose card lets the pointer through is still taken: the card returns.
TEST_F(UDragMoveTest, AWarehouseSlotThatHoldsACardSendsTheDroppedCardBack) {
    GameObject& stored = InDepot("T12", 0);
    GameObject& turret = OnCell("T11", 0);
    Frame();
    // A stored card would normally catch the drop, and the drag would end as a swap. With its
    // raycasts off the drop reaches the slot below, which must still count as taken.
    CardOf(stored).GetComponent<CanvasGroup>()->blocksRaycasts = false;
    Drag(CardOf(turret), DepotSlot(0));
    EXPECT_EQ(pickup->SlotOf(turret), "cell 0");
    EXPECT_EQ(pickup->SlotOf(stored), "depot 0");
    EXPECT_TRUE(turret.activeSelf());
}

TEST_F(UDragMoveTest, AWarehouseCardDroppedOnACellCardSwapsPlacesAndStates) {
    GameObject& stored = InDepot("T12", 2);
    GameObject& fielded = OnCell("T11", 5);
    Frame();
    // The drop target is the other card, not its slot. Both turrets change state: the stored one
    // comes out on the mount of cell 5 and the fielded one is switched off.
    Drag(CardOf(stored), CardOf(fielded));
    EXPECT_EQ(pickup->SlotOf(stored), "cell 5");
    EXPECT_EQ(pickup->SlotOf(fielded), "depot 2");
    EXPECT_TRUE(stored.activeSelf());
    EXPECT_FALSE(fielded.activeSelf());
    EXPECT_EQ(CardOf(stored).tag(), "UItem");
    EXPECT_EQ(CardOf(fielded).tag(), "TaStore");
    ExpectPos(Ground(stored), Mount(5));
    ExpectPos(Centre(CardOf(fielded)), Centre(DepotSlot(2)));
    Frame();
    EXPECT_EQ(PlaceKey(stored), 1);
    EXPECT_EQ(PlaceKey(fielded), 2);
}

TEST_F(UDragMoveTest, ACellCardDroppedOnAWarehouseCardSwapsPlacesAndStates) {
    GameObject& stored = InDepot("T12", 0);
    GameObject& fielded = OnCell("T11", 1);
    Frame();
    Drag(CardOf(fielded), CardOf(stored));
    EXPECT_EQ(pickup->SlotOf(stored), "cell 1");
    EXPECT_EQ(pickup->SlotOf(fielded), "depot 0");
    EXPECT_TRUE(stored.activeSelf());
    EXPECT_FALSE(fielded.activeSelf());
    ExpectPos(Ground(stored), Mount(1));
}

// Over the other card's badge or level text the drop still finds the card.
TEST_F(UDragMoveTest, CellCardsSwapOnlyTheirPlacesWhereverTheOtherCardIsHit) {
    GameObject& a = OnCell("T11", 0);
    GameObject& b = OnCell("T12", 3);
    Frame();
    // Child 0 is the badge of the other card. The drop has to be traced from this child up to the
    // card that owns it.
    Drag(CardOf(a), Child(CardOf(b), 0));
    EXPECT_EQ(pickup->SlotOf(a), "cell 3");
    EXPECT_EQ(pickup->SlotOf(b), "cell 0");
    EXPECT_TRUE(a.activeSelf());
    EXPECT_TRUE(b.activeSelf());
    ExpectPos(Ground(a), Mount(3));
    ExpectPos(Ground(b), Mount(0));
    // The points are taken after the first swap, so this drag starts on cell 0 and ends on the
    // level text of the card on cell 3, which brings both cards home.
    Drag(Centre(CardOf(b)), Centre(Child(CardOf(a), 1)));
    EXPECT_EQ(pickup->SlotOf(a), "cell 0");
    EXPECT_EQ(pickup->SlotOf(b), "cell 3");
}

TEST_F(UDragMoveTest, WarehouseCardsSwapAndStayStored) {
    GameObject& a = InDepot("T11", 0);
    GameObject& b = InDepot("T12", 3);
    Frame();
    Drag(CardOf(a), CardOf(b));
    EXPECT_EQ(pickup->SlotOf(a), "depot 3");
    EXPECT_EQ(pickup->SlotOf(b), "depot 0");
    EXPECT_FALSE(a.activeSelf());
    EXPECT_FALSE(b.activeSelf());
}

TEST_F(UDragMoveTest, ALockedCellTheBackgroundOrTheSlotItCameFromPutTheCardBack) {
    GameObject& turret = OnCell("T11", 2);
    Frame();
    ExpectPos(Ground(turret), Mount(2));
    struct Case {
        const char* what;
        glm::vec2 at;
    };
    // The points are worked out once, before any drag, which holds because slots stay where they
    // are. The last one lies 33 to the right of the centre of cell 2, beside the slot.
    const Case cases[] = {
        {"locked cell", Centre(CellSlot(9))},
        {"battlefield", {640, 400}},
        {"its own slot", Centre(CellSlot(2))},
        {"the bar between slots", Centre(CellSlot(2)) + glm::vec2(33, 0)},
    };
    // The cases share one scene, so each relies on the one before having put the card back on cell
    // 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Drag(Centre(CardOf(turret)), c.at);
        EXPECT_EQ(pickup->SlotOf(turret), "cell 2");
        EXPECT_TRUE(turret.activeSelf());
        EXPECT_EQ(CardOf(turret).tag(), "UItem");
        ExpectPos(Centre(CardOf(turret)), Centre(CellSlot(2)));
    }
}

TEST_F(UDragMoveTest, APressOnTheBadgeStaysAClickAndNeverMovesTheCard) {
    GameObject& turret = OnCell("T11", 0);
    Frame();
    GameObject& card = CardOf(turret);
    GameObject& badge = Child(card, 0);
    // The reference to the drag component is kept across the press, because its enabled flag is
    // what the badge changes and restores.
    UDragMove& drag = *card.GetComponent<UDragMove>();
    glm::vec2 at = Centre(badge);
    Press(at);
    EXPECT_FALSE(drag.enabled()) << "the press switches the card's drag off";
    // The small wobble of (-3, 2) must not turn the press into a drag, and the release comes back
    // to the press point.
    MoveTo(at + glm::vec2(-3, 2));
    Release(at);
    EXPECT_TRUE(drag.enabled());
    EXPECT_EQ(pickup->SlotOf(turret), "cell 0");
    EXPECT_TRUE(ui->Reinforce->activeSelf()) << "the press ended as a click on the badge";
    // The point is still valid because the card has not moved. This time the pointer travels as
    // far as cell 3, and the card must still stay on cell 0.
    Drag(at, Centre(CellSlot(3)));
    EXPECT_EQ(pickup->SlotOf(turret), "cell 0") << "a drag from the badge leaves the card in place";
}

}  // namespace
}  // namespace card_test
