// The way out of the tutorial: the "Start" control, which loads the battle scene
// "Game" (where the first-run bootstrap wipes the showcase stock and hands out the
// starter turret). It appears when the last step is done (Finish: the closing card,
// with a round spotlight on Start itself); until then the showcase castle stands, so
// that its fall, whose countdown also leads to "Game", can only end a finished tutorial.
#pragma once
#include "names/Messages.h"
#include "platform/Component.h"
#include "platform/Message.h"
#include "platform/Ref.h"
#include "platform/Template.h"

class TutorialEnd : public Component {
public:
    // The "Start" control and the closing card, both hidden at first.
    ObjectRef start;
    ObjectRef card;
    // Where the spotlight is made, under the card and Start in drawing order.
    ObjectRef spotlightPlace;
    // The round spotlight (a CircleGuidanceController mask) on Start.
    TemplateRef spotlight;

    // The last step is done: the closing card, the spotlight and "Start"; the castle
    // may fall from now on.
    void Finish();
    // What "Start" does.
    void StartGame();
    bool finished() const { return finished_; }

    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::tutorial, TutorialEnd, Finish))

private:
    bool finished_ = false;
};
