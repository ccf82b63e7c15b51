/*
 * Puts the shaded image, the click filter and the hole controller on one object, with the caption
 * as its child, so that switching this single object on or off shows or hides the whole highlight
 * together.
 */
#include "scenes/TutorialMask.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIMaterial.h"
#include "scenes/UiKit.h"
#include "tutorial/GuidanceEventPenetrate.h"
#include "tutorial/RectGuidanceController.h"

GameObject& BuildGuidanceMask(GameObject& canvas) {
    GameObject& mask = ui_kit::Fill("Mask", canvas);
    Image& image = mask.AddComponent<Image>();
    image.color = kMaskShade;
    image.material = UIMaterial::Make("UI/HoleRect");
    mask.AddComponent<GuidanceEventPenetrate>();
    mask.AddComponent<RectGuidanceController>();
    // Under the level's title and the waves panel, over the pages.
    ui_kit::Label("Caption", mask, {{0.5f, 1}, {0, -168}, {700, 36}}, "Press the highlighted button", 28,
                  ui_kit::kPaper);
    mask.SetActive(false);
    return mask;
}
