// A bar showing a value between a minimum and a maximum (the health bars). The value
// is kept inside the range; its fill rectangle is stretched from the start side to the
// value. The bar is a display: it does not follow the pointer.
#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/UIEvent.h"

class RectTransform;

class Slider : public Component {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UIEvent<float> onValueChanged;
    Direction direction = Direction::LeftToRight;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;

    float value() const { return value_; }
    void SetValue(float value);
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void SetMinValue(float value);
    void SetMaxValue(float value);
    // (value - min) / (max - min); 0 for an empty range.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnEnable() override;

private:
    float Clamped(float value) const;
    void UpdateFill();

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
};
