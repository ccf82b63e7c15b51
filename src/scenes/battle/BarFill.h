// The health bars standing in the battlefield (the castle's and each enemy's): a dark
// frame, the empty track inside it, and the fill that the bar's slider sizes.
#pragma once
#include <glm/glm.hpp>

class GameObject;
class Image;
class Slider;

struct BarParts {
    Slider& slider;
    Image& fill;
};

// Lays a framed bar over `bar` (sized by the caller): child "Frame" in `frame` colour
// stretched over it, the track inset by `border` canvas units, its child "Fill" in
// `colour`, and a full slider on the track that drives the fill.
BarParts AddBarFill(GameObject& bar, glm::vec4 colour, glm::vec4 frame, float border);
