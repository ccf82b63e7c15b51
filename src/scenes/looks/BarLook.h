// Colours a health bar as it empties: green when full, yellow at half, red near the
// end. An enemy's bar stays hidden (its canvas off) until the enemy's first hit, so a
// crowd at full strength shows no bars at all. Follows only the bar's slider, through its
// value changes: the range of a bar is set before the bar wakes and kept (0 to 1 for the
// enemies and the castle).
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

private:
    void Refresh();
    void Show(float fraction);

    Ref<Canvas> canvas_;
};
