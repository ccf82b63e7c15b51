#include "scenes/looks/BarLook.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace {

constexpr glm::vec4 kFull{0.25f, 0.85f, 0.30f, 1.0f};
constexpr glm::vec4 kHalf{0.95f, 0.80f, 0.15f, 1.0f};
constexpr glm::vec4 kEmpty{0.90f, 0.15f, 0.10f, 1.0f};

}  // namespace

glm::vec4 BarLook::FillColour(float fraction) {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (fraction >= 0.5f) return glm::mix(kHalf, kFull, (fraction - 0.5f) * 2.0f);
    return glm::mix(kEmpty, kHalf, fraction * 2.0f);
}

// From the moment the bar is made, so a full bar is never seen for a frame; then at each
// change of the slider's value, so a crowd of bars costs nothing while nobody is hit.
void BarLook::Awake() {
    canvas_ = GetComponent<Canvas>();
    Slider* bar = slider.get();
    if (!bar) return;
    bar->onValueChanged.AddListener([look = Ref<BarLook>(this)](float) {
        if (BarLook* self = look.get()) self->Refresh();
    });
    Refresh();
}

void BarLook::Refresh() {
    if (const Slider* bar = slider.get()) Show(bar->normalizedValue());
}

void BarLook::Show(float fraction) {
    if (Image* image = fill.get()) image->color = FillColour(fraction);
    if (Canvas* canvas = canvas_.get(); canvas && hideWhileFull) canvas->SetEnabled(fraction < 1.0f);
}
