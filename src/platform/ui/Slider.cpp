/*
 * Holds a value within a range and shows it through the anchors of the fill rectangle. Changes go
 * through SetValue, which clamps, updates the fill and then notifies listeners.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

float Slider::Clamped(float v) const {
    // NaN would pass the clamp and never equal value_, so each set would notify.
    if (std::isnan(v)) v = minValue_;
    v = std::clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    float next = Clamped(v);
    if (next == value_) return;
    value_ = next;
    UpdateFill();
    onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
    minValue_ = v;
    SetValue(value_);
    // Needed even when the value stays the same, as SetValue then returns early while the fraction
    // has changed.
    UpdateFill();
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    SetValue(value_);
    UpdateFill();
}

float Slider::normalizedValue() const {
    if (maxValue_ == minValue_) return 0.0f;
    // Works for a reversed range too: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) { SetValue(minValue_ + (maxValue_ - minValue_) * fraction); }

void Slider::OnEnable() { UpdateFill(); }

void Slider::UpdateFill() {
    RectTransform* fill = fillRect.get();
    if (!fill) return;
    float f = normalizedValue();
    switch (direction) {
        case Direction::LeftToRight: fill->SetAnchors({0.0f, 0.0f}, {f, 1.0f}); break;
        case Direction::RightToLeft: fill->SetAnchors({1.0f - f, 0.0f}, {1.0f, 1.0f}); break;
        case Direction::BottomToTop: fill->SetAnchors({0.0f, 0.0f}, {1.0f, f}); break;
        case Direction::TopToBottom: fill->SetAnchors({0.0f, 1.0f - f}, {1.0f, 1.0f}); break;
    }
}
