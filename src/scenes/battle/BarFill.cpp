/*
 * Stacks stretched, press-ignoring images into a bar and puts a slider on the track to size the
 * fill.
 */
#include "scenes/battle/BarFill.h"

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace {

constexpr glm::vec4 kTrack{0.22f, 0.06f, 0.05f, 0.95f};

Image& Stretched(const char* name, GameObject& parent, glm::vec4 colour, float inset) {
    GameObject& part = GameObject::Create(name, &parent);
    RectTransform& rect = RectTransform::Of(part);
    rect.StretchToFillParent();
    // The maximum offset is negative to move inwards: an inset of 6 turns a 380 by 60 parent into
    // 368 by 48.
    rect.SetOffsetMin(glm::vec2(inset));
    rect.SetOffsetMax(glm::vec2(-inset));
    auto& image = part.AddComponent<Image>();
    image.color = colour;
    image.raycastTarget = false;
    return image;
}

}  // namespace

BarParts AddBarFill(GameObject& bar, glm::vec4 colour, glm::vec4 frame, float border) {
    // The frame is made before the track, its sibling, so the track draws over it and leaves just
    // the border showing.
    Stretched("Frame", bar, frame, 0.0f);
    GameObject& track = Stretched("Track", bar, kTrack, border).gameObject();
    Image& fill = Stretched("Fill", track, colour, 0.0f);
    auto& slider = track.AddComponent<Slider>();
    slider.fillRect = &RectTransform::Of(fill.gameObject());
    slider.SetValue(1.0f);
    return {slider, fill};
}
