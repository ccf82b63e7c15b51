#include "scenes/TutorialMask.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIMaterial.h"
#include "scenes/UiKit.h"
#include "tutorial/GuidanceEventPenetrate.h"
#include "tutorial/RectGuidanceController.h"

namespace {
// Dark enough that the one bright control stands out, light enough to see the battle.
constexpr glm::vec4 kMaskShade{0.0f, 0.0f, 0.02f, 0.72f};
}  // namespace

GameObject& BuildGuidanceMask(GameObject& canvas) {
    GameObject& mask = ui_kit::Fill("Mask", canvas);
    Image& image = mask.AddComponent<Image>();
    image.color = kMaskShade;
    image.material = UIMaterial::Make("UI/HoleRect");
    mask.AddComponent<GuidanceEventPenetrate>();
    mask.AddComponent<RectGuidanceController>();
    mask.SetActive(false);
    return mask;
}
