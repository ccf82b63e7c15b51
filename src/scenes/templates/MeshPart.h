// The building block of the models the scenes put together from primitives: a child
// object placed and scaled in its parent, drawn as one shape in one material.
#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/MeshRenderer.h"

class GameObject;
class Material;

// A new object `name` under `parent` (at the root when null) showing `shape`.
GameObject& MeshPart(const std::string& name, GameObject* parent, PrimitiveType shape, glm::vec3 position,
                     glm::vec3 scale, std::shared_ptr<Material> material);
