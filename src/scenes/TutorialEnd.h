// The way out of the tutorial: the "Start" control, which loads the battle scene
// "Game" (where the first-run bootstrap wipes the showcase stock and hands out the
// starter turret). It appears when the last step is done (Finish: the closing card,
// with a round spotlight on the menu button) or once the showcase battle's first level
// is cleared, whichever comes first.
#pragma once
#include "platform/Component.h"
#include "platform/Message.h"
#include "platform/Ref.h"
#include "platform/Template.h"

class TutorialEnd : public Component {
public:
    // The "Start" control and the closing card, both hidden at first.
    ObjectRef start;
    ObjectRef card;
    // Where the spotlight is made, under the card in drawing order.
    ObjectRef spotlightPlace;
    // The round spotlight (a CircleGuidanceController mask); empty without a menu button.
    TemplateRef spotlight;

    void Update() override;
    // The last step is done: the closing card, the spotlight and "Start".
    void Finish();
    // What "Start" does.
    void StartGame();
    bool finished() const { return finished_; }

    MESSAGE_HANDLERS(ON_MESSAGE(TutorialEnd, Finish))

private:
    void ShowStart();

    // The level the showcase battle began with; 0 until the spawner has entered it.
    int firstLevel_ = 0;
    bool finished_ = false;
};
