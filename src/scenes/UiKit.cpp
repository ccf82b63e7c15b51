/*
 * Builds named interface objects under a given parent, each kind resting on a simpler one: a
 * placed rectangle gains an image or a text, and a button is a picture with a label as its child.
 * The builders keep no state and return references to what they made.
 */
#include "scenes/UiKit.h"

#include <stdexcept>
#include <string>

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/language/Translated.h"
#include "scenes/pictures/Pictures.h"

namespace ui_kit {

GameObject& Rect(std::string_view name, GameObject& parent, Spot spot) {
    GameObject& object = GameObject::Create(std::string(name), &parent);
    RectTransform& rect = RectTransform::Of(object);
    // Both anchors are one point, so the size delta is the full size, not a difference from the
    // parent's. With the pivot there too, anchor {1, 1} and offset {-10, -10} leave a gap of 10 at
    // the top and right.
    rect.SetAnchors(spot.anchor, spot.anchor);
    rect.SetPivot(spot.anchor);
    rect.SetSizeDelta(spot.size);
    rect.SetAnchoredPosition(spot.offset);
    return object;
}

GameObject& Fill(std::string_view name, GameObject& parent) {
    GameObject& object = GameObject::Create(std::string(name), &parent);
    RectTransform::Of(object).StretchToFillParent();
    return object;
}

Text& Label(std::string_view name, GameObject& parent, Spot spot, std::string_view text, int fontSize, glm::vec4 color,
            TextAnchor alignment) {
    Text& label = Rect(name, parent, spot).AddComponent<Text>();
    label.text = std::string(text);
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = alignment;
    // Labels never take a press from the widget they sit on.
    label.raycastTarget = false;
    label.gameObject().AddComponent<Translated>();
    return label;
}

Image& Picture(std::string_view name, GameObject& parent, Spot spot, const std::string& sprite, glm::vec4 color) {
    Image& image = Rect(name, parent, spot).AddComponent<Image>();
    image.sprite = sprite;
    image.color = color;
    return image;
}

Button& TextButton(std::string_view name, GameObject& parent, Spot spot, std::string_view caption,
                   std::function<void()> onClick) {
    Image& face = Picture(name, parent, spot, pictures::kButton);
    Button& button = face.gameObject().AddComponent<Button>();
    button.onClick.AddListener(std::move(onClick));
    // The font is 45% of the button's height, cut to a whole number: a height of 50 gives 22.
    Label("Text", face.gameObject(), {{0.5f, 0.5f}, {0, 0}, spot.size}, caption, static_cast<int>(spot.size.y * 0.45f),
          kInk);
    return button;
}

void RequireChildAt(const GameObject& parent, int index, std::string_view name) {
    const Transform& children = parent.transform();
    // The count is tested first, so an index past the last child skips GetChild and throws, as a
    // wrong name does.
    if (index < children.childCount() && children.GetChild(index).gameObject().name() == name) return;
    throw std::logic_error(parent.name() + "'s child " + std::to_string(index) + " is not " + std::string(name) +
                           ", where the game looks for it");
}

}  // namespace ui_kit
