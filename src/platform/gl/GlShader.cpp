/*
 * Builds a program from two sources and sets its uniforms by name. Each stage is compiled behind
 * the shared prelude, then both are linked; a failure at either step throws ShaderError with the
 * driver's log. Set finds a uniform through Location, which asks OpenGL once per name and
 * remembers the answer.
 */
#include "platform/gl/GlShader.h"

#include <vector>

#include <glm/gtc/type_ptr.hpp>

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The extra zero byte keeps the buffer non-empty and terminated even when the driver reports a
    // length of 0.
    std::vector<char> log(static_cast<size_t>(length) + 1, '\0');
    if (isProgram) glGetProgramInfoLog(object, length, nullptr, log.data());
    else glGetShaderInfoLog(object, length, nullptr, log.data());
    return log.data();
}

}  // namespace

// name_ is set before the body runs because Compile puts it in its error messages.
GlShader::GlShader(std::string name, std::string_view vertexSource, std::string_view fragmentSource)
    : name_(std::move(name)) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion here; OpenGL frees them along with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) {
        // The log has to be read before the program is deleted, and the deletion has to happen
        // here because the destructor does not run after a throw.
        std::string log = InfoLog(program_, true);
        glDeleteProgram(program_);
        throw ShaderError("shader '" + name_ + "' does not link: " + log);
    }
}

GlShader::~GlShader() { glDeleteProgram(program_); }

GLuint GlShader::Compile(GLenum stage, std::string_view source) {
    GLuint shader = glCreateShader(stage);
    const char* texts[] = {gl_api::kShaderPrelude, source.data()};
    // -1 means the prelude ends at its zero byte; a string_view need not have one, so its length
    // is passed. The prelude comes first because #version must precede the rest of the shader.
    const GLint lengths[] = {-1, static_cast<GLint>(source.size())};
    glShaderSource(shader, 2, texts, lengths);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw ShaderError("shader '" + name_ + "' (" + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                          ") does not compile: " + log);
    }
    return shader;
}

GLint GlShader::Location(const std::string& uniform) {
    auto it = locations_.find(uniform);
    if (it != locations_.end()) return it->second;
    GLint location = glGetUniformLocation(program_, uniform.c_str());
    // A name the program does not use gives -1, which is remembered too. OpenGL ignores writes to
    // -1, so setting such a uniform does nothing.
    locations_.emplace(uniform, location);
    return location;
}

// These calls write to the program in use, so this shader must be the current one before any Set;
// otherwise the location is applied to another program.
void GlShader::Set(const std::string& uniform, int value) { glUniform1i(Location(uniform), value); }
void GlShader::Set(const std::string& uniform, float value) { glUniform1f(Location(uniform), value); }
void GlShader::Set(const std::string& uniform, glm::vec2 value) { glUniform2fv(Location(uniform), 1, glm::value_ptr(value)); }
void GlShader::Set(const std::string& uniform, glm::vec3 value) { glUniform3fv(Location(uniform), 1, glm::value_ptr(value)); }
void GlShader::Set(const std::string& uniform, glm::vec4 value) { glUniform4fv(Location(uniform), 1, glm::value_ptr(value)); }
void GlShader::Set(const std::string& uniform, const glm::mat4& value) {
    // No transpose: glm stores matrices by column, as OpenGL expects.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}
