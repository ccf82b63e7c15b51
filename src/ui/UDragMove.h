// The drag component of a turret card: press, drag and release move the card between
// cell slots and warehouse slots, or swap it with another card; a card in a cell slot
// ("UItem") has its turret active, one in the warehouse ("TaStore") inactive. Every
// frame it writes the turret's place key, so the store always matches the card.
//
// The drop test takes the widget under the pointer at the release; a hit on a card's
// child (its button or level text) counts as a hit on the card itself.
#pragma once
#include "names/Messages.h"
#include "platform/Component.h"
#include "platform/Message.h"
#include "platform/Ref.h"

class UDragMove : public Component {
public:
    // The layer the card is drawn on while dragged: "Main/InitCanvas".
    ObjectRef InitCanvas;
    // The slot the card lay in when the drag began.
    ObjectRef Instead_gameObject;
    // The turret this card stands for.
    ObjectRef Ta;

    void Start() override;
    // Stores 2 under "Warehouse" + the turret's name while the card is tagged
    // "TaStore", else 1.
    void Update() override;

    void SetTa(ObjectRef ga);
    // The card goes to the warehouse: tag "TaStore", turret inactive.
    void Swopfalse();
    // The card goes to a cell: turret active, tag "UItem".
    void Swoptrue();

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

    // The card a hit widget belongs to (the widget itself or an ancestor carrying
    // UDragMove), else the widget; null for none.
    static GameObject* DropTarget(GameObject* hit);

    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::card, UDragMove, SetTa),
                     ON_NAMED_MESSAGE(messages::card, UDragMove, Swopfalse),
                     ON_NAMED_MESSAGE(messages::card, UDragMove, Swoptrue))

private:
    // The cases of a release over `target`, each ending with the card in its new parent.
    void Drop(GameObject* target);
    void SwapWith(GameObject& card);
    void ReturnToSlot();
    void MoveInto(GameObject& slot);
    void ShowParts(bool shown);
    void SetCatchesPointer(bool catches);
    void Remount(GameObject& card) const;
};
