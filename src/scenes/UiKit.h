// Small builders for the interface content of the scenes: rectangles placed by an
// anchor of their parent, and the labels, pictures, buttons and panels made of them.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/ui/Text.h"

class Button;
class GameObject;
class Image;
class RectTransform;

namespace ui_kit {

// Where a rectangle sits: anchored (and pivoted) at `anchor` of its parent (0..1 on
// each axis), `offset` canvas units from there, `size` units large.
struct Spot {
    glm::vec2 anchor{0.5f};
    glm::vec2 offset{0.0f};
    glm::vec2 size{100.0f};
};

inline constexpr glm::vec4 kInk{0.12f, 0.11f, 0.10f, 1.0f};
inline constexpr glm::vec4 kPaper{0.97f, 0.94f, 0.86f, 1.0f};
inline constexpr glm::vec4 kGold{1.0f, 0.82f, 0.25f, 1.0f};

// An empty rectangle.
GameObject& Rect(std::string_view name, GameObject& parent, Spot spot);
// A rectangle that covers its parent.
GameObject& Fill(std::string_view name, GameObject& parent);
// A label that shows its text in the player's language (see scenes/language/TextTable.h).
Text& Label(std::string_view name, GameObject& parent, Spot spot, std::string_view text, int fontSize,
            glm::vec4 color = kInk, TextAnchor alignment = TextAnchor::MiddleCenter);
Image& Picture(std::string_view name, GameObject& parent, Spot spot, const std::string& sprite,
               glm::vec4 color = glm::vec4(1.0f));
// A picture with a centred caption that runs `onClick` when clicked.
Button& TextButton(std::string_view name, GameObject& parent, Spot spot, std::string_view caption,
                   std::function<void()> onClick);

// Stops the scene's construction when the child at `index` of `parent` is not the one
// named `name`: for the widgets the game finds by place rather than by name.
void RequireChildAt(const GameObject& parent, int index, std::string_view name);

}  // namespace ui_kit
