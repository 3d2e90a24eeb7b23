/*
 * Turns pairs of shader sources into linked OpenGL programs and finds their uniforms by name.
 * Build sends both stages through Compile, then links the results; a failure at either step is
 * logged with the driver's text and reported as false. Uniform needs a program that has been
 * built, and remembers what the driver answered for each name.
 */
#include "apps/zrgame/render/Gl.h"

#include <vector>

#include "engine/core/Log.h"

namespace zr {
namespace {

GLuint Compile(std::string_view name, GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    const char* parts[] = {GlProgram::kShaderHeader, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte, so text.data() is a valid empty string even when the driver
    // reports no log.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1));
    glGetShaderInfoLog(shader, length, nullptr, text.data());
    Log::Error("[GlProgram] " + std::string(name) + (kind == GL_VERTEX_SHADER ? " vertex" : " fragment") +
               " shader does not compile: " + text.data());
    glDeleteShader(shader);
    return 0;
}

}  // namespace

#ifdef __EMSCRIPTEN__
// GLSL ES gives fragment shaders no default float precision, so their float declarations would not
// compile without one.
const char* GlProgram::kShaderHeader = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
#else
const char* GlProgram::kShaderHeader = "#version 330 core\n";
#endif

GlProgram::~GlProgram() {
    if (_program) glDeleteProgram(_program);
}

bool GlProgram::Build(std::string_view name, const char* vertexSource, const char* fragmentSource) {
    GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (!vs || !fs) return false;
    _program = glCreateProgram();
    glAttachShader(_program, vs);
    glAttachShader(_program, fs);
    glLinkProgram(_program);
    // An attached shader is only flagged here; GL frees it once the program goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (ok) return true;
    char text[1024] = {};
    glGetProgramInfoLog(_program, sizeof text, nullptr, text);
    Log::Error("[GlProgram] " + std::string(name) + " does not link: " + text);
    return false;
}

GLint GlProgram::Uniform(const char* name) {
    auto it = _uniforms.find(name);
    if (it != _uniforms.end()) return it->second;
    GLint location = glGetUniformLocation(_program, name);
    // A name the program lacks is cached as -1, which the glUniform calls ignore.
    _uniforms.emplace(name, location);
    return location;
}

}  // namespace zr
