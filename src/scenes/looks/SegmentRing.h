// A flat ring on the ground drawn as a loop of short boxes, for the turrets' range
// rings and the mortar's blast rings: the primitives have no torus, and scaling one
// object would thicken the line with the radius. LayRing keeps the line's width and
// height and moves the segments out to any radius.
#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

class GameObject;
class Material;

// A ring object `name` under `parent` with `segments` boxes of the given section
// (width across the line, height above the ground), laid out at radius 1.
GameObject& BuildRing(const std::string& name, GameObject& parent, int segments, glm::vec2 section,
                      std::shared_ptr<Material> material);
// Places the ring's segments on a circle of `radius` (in the ring's parent's units)
// about the ring object's origin, end to end with a little overlap.
void LayRing(GameObject& ring, float radius);
