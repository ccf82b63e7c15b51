// The tutorial's highlight mask "Mask": a darkened full-screen image drawn with the
// rectangular hole effect, carrying the hole (RectGuidanceController) and the click
// filter (GuidanceEventPenetrate). It lies on the tutorial's canvas "Canvas", drawn
// over "Canvasui" and covering it exactly (both fill the screen at the same scale), so
// the hole measured on "Canvasui" opens where its shader draws it, and nothing the
// battle adds to "Canvasui" (damage numbers) comes over it. Its caption "Caption" asks
// for a press on the bright control. It starts hidden.
#pragma once
#include <glm/glm.hpp>

class GameObject;

// Dark enough that the one bright control stands out, light enough to see the battle.
inline constexpr glm::vec4 kMaskShade{0.0f, 0.0f, 0.02f, 0.75f};

GameObject& BuildGuidanceMask(GameObject& canvas);
