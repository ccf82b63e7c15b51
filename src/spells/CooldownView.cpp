/*
 * Draws a spell button's cooldown without keeping any state of its own. The caller looks up both
 * parts once, then calls Show at the start, Write while time runs and Hide at the end. A part that
 * is missing or has since been destroyed is skipped, so a button may have only one of them.
 */
#include "spells/CooldownView.h"

#include <cmath>
#include <cstdio>

#include "names/SpellBarWidgets.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace cooldown_view {

namespace {

GameObject* ChildOf(const GameObject& button, int index) {
    const Transform& t = button.transform();
    // GetChild is reached only for an index that exists; a button with one child has an overlay
    // but no countdown.
    return t.childCount() > index ? &t.GetChild(index).gameObject() : nullptr;
}

}  // namespace

Ref<Image> OverlayOf(const GameObject& button) {
    GameObject* first = ChildOf(button, widgets::spell_bar::kMaskChild);
    return first ? Ref<Image>(first->GetComponent<Image>()) : Ref<Image>();
}

Ref<Text> CountdownOf(const GameObject& button) {
    GameObject* second = ChildOf(button, widgets::spell_bar::kCountdownChild);
    return second ? Ref<Text>(second->GetComponentInChildren<Text>(true)) : Ref<Text>();
}

void Show(const Ref<Image>& overlay, const Ref<Text>& countdown) {
    if (Image* image = overlay.get()) {
        image->SetFillAmount(1.0f);
        image->SetEnabled(true);
    }
    if (Text* text = countdown.get()) text->SetEnabled(true);
}

void Hide(const Ref<Image>& overlay, const Ref<Text>& countdown) {
    if (Image* image = overlay.get()) image->SetEnabled(false);
    if (Text* text = countdown.get()) text->SetEnabled(false);
}

// `total` must not be zero. With 7.5 of 30 seconds left the fill is 0.25 and the text "7.5".
void Write(const Ref<Image>& overlay, const Ref<Text>& countdown, float left, float total) {
    if (Image* image = overlay.get()) image->SetFillAmount(left / total);
    if (Text* text = countdown.get()) text->text = FormatSeconds(left);
}

std::string FormatSeconds(float seconds) {
    // A float times ten is exact in a double, so the rounding sees the true half; adding
    // 0.0 turns the -0 of a countdown just past zero into 0, shown as "0.0".
    double tenths = std::round(static_cast<double>(seconds) * 10.0);
    // For 12.25 the tenths are 122.5, rounded to 123 and printed as "12.3"; for -0.04 they are
    // -0.4, rounded to -0 and printed as "0.0".
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", tenths / 10.0 + 0.0);
    return text;
}

}  // namespace cooldown_view
