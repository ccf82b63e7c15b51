// A linked OpenGL shader program with its uniforms looked up once by name.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/glm.hpp>

#include "platform/gl/GlApi.h"

class ShaderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class GlShader {
public:
    // Compiles and links; throws ShaderError with the driver's log on failure.
    GlShader(std::string name, std::string_view vertexSource, std::string_view fragmentSource);
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    void Use() const { glUseProgram(program_); }
    // -1 when the program has no active uniform of that name.
    GLint Location(const std::string& uniform);
    void Set(const std::string& uniform, int value);
    void Set(const std::string& uniform, float value);
    void Set(const std::string& uniform, glm::vec2 value);
    void Set(const std::string& uniform, glm::vec3 value);
    void Set(const std::string& uniform, glm::vec4 value);
    void Set(const std::string& uniform, const glm::mat4& value);
    const std::string& name() const { return name_; }

private:
    GLuint Compile(GLenum stage, std::string_view source);

    std::string name_;
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};
