// The tutorial's highlight mask "Mask": a darkened full-screen image drawn with the
// rectangular hole effect, carrying the hole (RectGuidanceController) and the click
// filter (GuidanceEventPenetrate). It lies on the tutorial's canvas "Canvas", drawn
// over "Canvasui" and covering it exactly (both fill the screen at the same scale), so
// the hole measured on "Canvasui" opens where its shader draws it, and nothing the
// battle adds to "Canvasui" (damage numbers) comes over it. Its caption "Caption" says
// how to press the bright control (TutorialCaption). It starts hidden.
#pragma once
#include <glm/glm.hpp>
#include <string_view>

#include "names/Texts.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class GameObject;
class GuidanceEventPenetrate;
class Text;

// Dark enough that the one bright control stands out, light enough to see the battle.
inline constexpr glm::vec4 kMaskShade{0.0f, 0.0f, 0.02f, 0.75f};

// The mask's caption: a click for a button, hold, drag and release for an aimed spell,
// and, after a press that slid off the control, how to press it again.
class TutorialCaption : public Component {
public:
    static constexpr std::string_view kPress = texts::tutorial::kPress.english;
    static constexpr std::string_view kHoldDragRelease = texts::tutorial::kHoldDragRelease.english;
    static constexpr std::string_view kPressAgain = texts::tutorial::kPressAgain.english;

    Ref<GuidanceEventPenetrate> filter;
    Ref<Text> label;

    void Update() override;

private:
    std::string_view written_ = kPress;
};

GameObject& BuildGuidanceMask(GameObject& canvas);
