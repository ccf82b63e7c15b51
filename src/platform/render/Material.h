// How a renderer or an interface image is drawn: a shader name, a main colour and named
// float and vector parameters (shader names and parameters are whatever the desktop
// renderer's shaders read, e.g. "_Center", "_Slider"). Held by std::shared_ptr so that
// several renderers share one material: changing it changes all of them.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

class Material {
public:
    explicit Material(std::string shader = "Standard", glm::vec4 color = glm::vec4(1.0f));
    static std::shared_ptr<Material> Make(std::string shader = "Standard", glm::vec4 color = glm::vec4(1.0f));

    const std::string& shader() const { return shader_; }
    void SetShader(std::string shader) { shader_ = std::move(shader); }
    // Linear RGBA, 0..1.
    glm::vec4 color() const { return color_; }
    void SetColor(glm::vec4 color) { color_ = color; }

    // Unset parameters read as 0.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    glm::vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, glm::vec4 value);
    bool HasProperty(std::string_view name) const;
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    const std::map<std::string, glm::vec4, std::less<>>& vectors() const { return vectors_; }

private:
    std::string shader_;
    glm::vec4 color_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, glm::vec4, std::less<>> vectors_;
};

// Common colours.
namespace Colors {
inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
}  // namespace Colors
