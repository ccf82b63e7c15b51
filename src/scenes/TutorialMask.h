// The tutorial's highlight mask "Mask": a darkened full-screen image drawn with the
// rectangular hole effect, carrying the hole (RectGuidanceController) and the click
// filter (GuidanceEventPenetrate). It lies on the tutorial's canvas "Canvas", drawn
// over "Canvasui" and covering it exactly (both fill the screen at the same scale), so
// the hole measured on "Canvasui" opens where its shader draws it, and nothing the
// battle adds to "Canvasui" (damage numbers) comes over it. It starts hidden.
#pragma once

class GameObject;

GameObject& BuildGuidanceMask(GameObject& canvas);
