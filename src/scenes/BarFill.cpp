/*
 * Builds the part of a bar that a slider sizes: the fill gets its rectangle and image first, then
 * the bar's slider is pointed at it and set to 1, full.
 */
#include "scenes/BarFill.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

Slider& AddBarFill(GameObject& bar, glm::vec4 colour) {
    GameObject& fill = GameObject::Create("Fill", &bar);
    RectTransform& fillRect = RectTransform::Of(fill);
    fillRect.StretchToFillParent();
    fill.AddComponent<Image>().color = colour;
    auto& slider = bar.AddComponent<Slider>();
    slider.fillRect = &fillRect;
    slider.SetValue(1.0f);
    return slider;
}
