// Colours a health bar as it empties: green when full, yellow at half, red near the
// end. An enemy's bar stays hidden (its canvas off) until the enemy's first hit, so a
// crowd at full strength shows no bars at all. Watches only the bar's slider, and sets
// the colour and the canvas only when the slider's fraction moved.
#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"

class Canvas;
class Image;
class Slider;

class BarLook : public Component {
public:
    Ref<Slider> slider;
    Ref<Image> fill;
    // Keep the bar's canvas (on this object) off while the slider is full.
    bool hideWhileFull = false;

    // The fill colour at `fraction` (0 empty, 1 full).
    static glm::vec4 FillColour(float fraction);

    void Awake() override;
    void PrefetchUpdate() override;
    void Update() override;

private:
    void Show(float fraction);

    Ref<Canvas> canvas_;
    float shown_ = -1.0f;             // the fraction the bar shows; none yet
    const void* sliderAt_ = nullptr;  // only ever prefetched (see PrefetchUpdate)
};
