/*
 * Stores float and vector properties by name in two separate containers, so one name can hold both
 * kinds.
 */
#include "platform/ui/UIMaterial.h"

void UIMaterial::SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }

void UIMaterial::SetVector(std::string_view name, glm::vec4 value) { vectors_[std::string(name)] = value; }

// An unset name reads as 0; HasProperty tells it apart from a stored 0.
float UIMaterial::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

glm::vec4 UIMaterial::GetVector(std::string_view name) const {
    auto it = vectors_.find(name);
    return it == vectors_.end() ? glm::vec4(0.0f) : it->second;
}

bool UIMaterial::HasProperty(std::string_view name) const {
    return floats_.find(name) != floats_.end() || vectors_.find(name) != vectors_.end();
}
