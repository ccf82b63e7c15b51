// The moving part of the health bars standing in the battlefield (the castle's and each
// enemy's): a fill stretched over the bar and the slider that sizes it.
#pragma once
#include <glm/glm.hpp>

class GameObject;
class Slider;

// Adds a child "Fill" of `bar`, stretched over it in `colour`, and a full slider on `bar`
// that drives it.
Slider& AddBarFill(GameObject& bar, glm::vec4 colour);
