// OpenGL 3.3 core for the client's renderer (OpenGL ES 3.0, that is WebGL 2, in the browser
// build): the headers with the prototypes Mesa's libGL (or Emscripten) exports, and a small shader
// program wrapper that reports compile errors by name. Shaders are written once, in the part both
// languages share, without a #version line: Build puts the right one in front.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <GL/gl.h>
#include <GL/glext.h>
#endif

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zr {

class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    // The line each shader source starts with: GLSL 3.30 core, or GLSL ES 3.00 with high precision.
    static const char* kShaderHeader;

    // Compiles and links; false (logged with `name` and the driver's message) on failure. The
    // sources have no #version line of their own.
    bool Build(std::string_view name, const char* vertexSource, const char* fragmentSource);
    void Use() const { glUseProgram(_program); }
    GLint Uniform(const char* name);

    void Set(const char* name, int value) { glUniform1i(Uniform(name), value); }
    void Set(const char* name, float value) { glUniform1f(Uniform(name), value); }
    void Set(const char* name, const glm::vec2& v) { glUniform2f(Uniform(name), v.x, v.y); }
    void Set(const char* name, const glm::vec3& v) { glUniform3f(Uniform(name), v.x, v.y, v.z); }
    void Set(const char* name, const glm::vec4& v) { glUniform4f(Uniform(name), v.x, v.y, v.z, v.w); }
    void Set(const char* name, const glm::mat3& m) {
        glUniformMatrix3fv(Uniform(name), 1, GL_FALSE, &m[0][0]);
    }
    void Set(const char* name, const glm::mat4& m) {
        glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, &m[0][0]);
    }

private:
    GLuint _program = 0;
    std::unordered_map<std::string, GLint> _uniforms;
};

}  // namespace zr
