/*
 * Builds one drawn piece of a model: the child is created, placed and scaled first, then given its
 * renderer, and is returned so that callers can still rotate it.
 */
#include "scenes/templates/MeshPart.h"

#include "platform/GameObject.h"
#include "platform/render/Material.h"

GameObject& MeshPart(const std::string& name, GameObject* parent, PrimitiveType shape, glm::vec3 position,
                     glm::vec3 scale, std::shared_ptr<Material> material) {
    GameObject& part = GameObject::Create(name, parent);
    part.transform().SetLocalPosition(position);
    part.transform().SetLocalScale(scale);
    auto& renderer = part.AddComponent<MeshRenderer>();
    renderer.SetShape(shape);
    renderer.SetSharedMaterial(std::move(material));
    return part;
}
