// The material of an interface image: the name of the effect the renderer draws it
// with and its float and vector parameters by name. Shared between images that hold
// the same pointer, so setting a parameter changes every one of them.
// Effects the renderer knows:
//   "UI/Default"    the picture (or plain rectangle) tinted by the image colour
//   "UI/HoleRect"   darkens the image everywhere but a rectangle centred at "_Center"
//                   (x, y in the canvas's local units) of half sizes "_SliderX", "_SliderY"
//   "UI/HoleCircle" the same with a circle of radius "_Slider"
#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

class UIMaterial {
public:
    explicit UIMaterial(std::string shader = "UI/Default") : shader_(std::move(shader)) {}

    const std::string& shader() const { return shader_; }
    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, glm::vec4 value);
    // 0 (or the zero vector) for a parameter never set.
    float GetFloat(std::string_view name) const;
    glm::vec4 GetVector(std::string_view name) const;
    bool HasProperty(std::string_view name) const;

    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    const std::map<std::string, glm::vec4, std::less<>>& vectors() const { return vectors_; }

private:
    std::string shader_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, glm::vec4, std::less<>> vectors_;
};
