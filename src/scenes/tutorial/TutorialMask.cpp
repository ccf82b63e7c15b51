/*
 * Puts the shade, hole, click filter and caption component on one mask object and keeps the
 * caption's text matched to the control under the hole. BuildGuidanceMask links the caption to the
 * filter and label, and TutorialCaption::Update reads the filter's state to choose the text.
 */
#include "scenes/tutorial/TutorialMask.h"

#include "names/TutorialWidgets.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIMaterial.h"
#include "scenes/UiKit.h"
#include "tutorial/GuidanceEventPenetrate.h"
#include "tutorial/HeldControl.h"
#include "tutorial/RectGuidanceController.h"

void TutorialCaption::Update() {
    GuidanceEventPenetrate* mask = filter.get();
    Text* caption = label.get();
    if (!mask || !caption) return;
    Image* control = mask->_targetImage.get();
    std::string_view text = kPress;
    // Tested first, so after a slid-off press a held control also gets the "press again" text.
    if (mask->slidOff())
        text = kPressAgain;
    else if (control && control->gameObject().GetComponent<HeldControl>())
        text = kHoldDragRelease;
    // The label shows it in the player's language: only a new choice is written.
    if (text == written_) return;
    // written_ starts as kPress, the text the label is built with, so nothing is written until the
    // choice first differs.
    written_ = text;
    caption->text = std::string(text);
}

GameObject& BuildGuidanceMask(GameObject& canvas) {
    GameObject& mask = ui_kit::Fill(widgets::tutorial::kMask, canvas);
    Image& image = mask.AddComponent<Image>();
    image.color = kMaskShade;
    image.material = UIMaterial::Make("UI/HoleRect");
    GuidanceEventPenetrate& filter = mask.AddComponent<GuidanceEventPenetrate>();
    mask.AddComponent<RectGuidanceController>();
    // Under the level's title and the waves panel, over the pages.
    Text& label = ui_kit::Label(widgets::tutorial::kMaskCaption, mask, {{0.5f, 1}, {0, -168}, {900, 36}},
                                TutorialCaption::kPress, 28, ui_kit::kPaper);
    TutorialCaption& caption = mask.AddComponent<TutorialCaption>();
    caption.filter = &filter;
    caption.label = &label;
    mask.SetActive(false);
    return mask;
}
