// The tutorial's steps, called by the buttons of the tutorial scene: the intro pages
// and their "next" button, the highlight steps (each shows the mask and moves its hole
// onto the next control) and the hints between them. The steps guarded by "Fisrcl",
// "FirstCloseBtnint" and "FirstMoFa" run once per installation; the others run
// whenever their buttons are pressed. One per tutorial scene; nothing per frame.
#pragma once
#include <vector>

#include "common/SceneInstance.h"
#include "names/Messages.h"
#include "platform/Component.h"
#include "platform/Message.h"
#include "platform/Ref.h"

class Image;

class Novice : public Component {
public:
    // Pages 1 to 3 follow page 0 on the "next" button.
    static constexpr int kLastIntroPage = 3;
    // Seconds from the first boost to the hint of the aimed spells.
    static constexpr float kAimedSpellHintDelay = 8.0f;

    // The intro pages, page 0 first.
    std::vector<ObjectRef> NoviceImage;
    // The highlight mask (with its hole and click filter).
    ObjectRef Mask;
    // The "next" button of the intro pages.
    ObjectRef Btn;
    // The intro page shown.
    int Nun = 0;
    // Highlighted after the last intro page.
    Ref<Image> Ta;
    // A cell place: its slot's card's button is what FirstTaBtn highlights. The place
    // draws nothing itself, and the card is made after the scene, so the button is
    // looked up when the step runs.
    ObjectRef TaImage1;
    ObjectRef FirstTaBtnBtn;
    // Shown the first time the turret information panel is closed.
    ObjectRef NewbieClose;
    Ref<Image> TaImage2;
    ObjectRef FirstTaBtnBtn2;
    // The first spell button.
    Ref<Image> MoFa1;
    ObjectRef Xinshoumf;
    ObjectRef FirstCloseBtnBtn;
    ObjectRef FirstNewMoFa;
    Ref<Image> MoFaImage;
    static inline SceneInstance<Novice> _Instance;

    void Awake() override;

    // The "next" button: the following page; at page 3 the button goes, the mask comes
    // and Ta is highlighted.
    void NoviceBth();
    void FirstTaBtn();
    void FirstTaBtn2();
    // Once: shows Xinshoumf.
    void FirstClose();
    // Once: highlights the first spell button.
    void FirstCloseBtn();
    // Once: the hint FirstNewMoFa follows kAimedSpellHintDelay seconds later.
    void FirstMoFa();
    void ShowNewMofa();
    void ShowNewMofaBtn();

    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::tutorial, Novice, ShowNewMofa))

private:
    // Shows the mask and moves its hole onto `target`.
    void Highlight(Image* target);
};
