/*
 * Stores shader parameters in two separate maps, one for floats and one for vectors, so the same
 * name can hold a value in each.
 */
#include "platform/render/Material.h"

Material::Material(std::string shader, glm::vec4 color) : shader_(std::move(shader)), color_(color) {}

std::shared_ptr<Material> Material::Make(std::string shader, glm::vec4 color) {
    return std::make_shared<Material>(std::move(shader), color);
}

float Material::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    // A stored 0 reads the same as a missing one; HasProperty tells them apart.
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(std::string_view name, float value) { floats_.insert_or_assign(std::string(name), value); }

glm::vec4 Material::GetVector(std::string_view name) const {
    auto it = vectors_.find(name);
    return it == vectors_.end() ? glm::vec4(0.0f) : it->second;
}

void Material::SetVector(std::string_view name, glm::vec4 value) {
    vectors_.insert_or_assign(std::string(name), value);
}

// True if either map has the name, whichever type was set.
bool Material::HasProperty(std::string_view name) const { return floats_.contains(name) || vectors_.contains(name); }
