/*
 * Queues coloured, textured triangles on the CPU and draws them together when the texture or clip
 * changes or the caller flushes. Begin starts a frame and must come first; Rect, Quad and Triangle
 * then add vertices under the current texture and clip, and a last Flush is needed to show what
 * remains. Drawing order is the order of the calls, so later shapes cover earlier ones.
 */
#include "apps/zrgame/render/UiBatch.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "apps/zrgame/render/DrawStats.h"

namespace zr {
namespace {

const char* kVertex = R"(layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// With uAlphaOnly the red channel is the glyph's coverage and scales the vertex alpha; otherwise
// the texture multiplies the vertex colour, so a white one leaves it as it is.
const char* kFragment = R"(in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uAlphaOnly;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    fragColor = uAlphaOnly == 1 ? vec4(vColor.rgb, vColor.a * t.r) : vColor * t;
}
)";

// Clamping lets callers pass tints above 1 without the byte wrapping round: 1.12 becomes 255, and
// 0.5 becomes 128.
std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

UiBatch::UiBatch() {
    _ready = _program.Build("ui", kVertex, kFragment);
    glGenVertexArrays(1, &_vao);
    glBindVertexArray(_vao);
    glGenBuffers(1, &_vbo);
    // The buffer must be bound before the attribute calls, since each of them stores the current
    // one in the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, colour)));
    glBindVertexArray(0);
}

UiBatch::~UiBatch() {
    glDeleteBuffers(1, &_vbo);
    glDeleteVertexArrays(1, &_vao);
}

// Vertices not yet flushed are dropped. The size is held to at least 1 so that the projection does
// not divide by zero.
void UiBatch::Begin(glm::ivec2 screen) {
    _screen = glm::max(screen, glm::ivec2(1));
    _vertices.clear();
    _clip.reset();
    _texture = 0;
}

// Sets the GL state it needs on each call, so other drawing may happen between flushes. Without a
// working shader the queue is still emptied, or it would keep growing. Depth testing is left off
// afterwards.
void UiBatch::Flush() {
    if (_vertices.empty() || !_ready) {
        _vertices.clear();
        return;
    }
    glViewport(0, 0, _screen.x, _screen.y);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.75, where the
    // colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (_clip) {
        glEnable(GL_SCISSOR_TEST);
        // Rounds outwards to whole pixels, so 10.4 to 20.2 becomes 10 to 21 and no partly covered
        // pixel is lost.
        const glm::vec2 lo = glm::floor(_clip->min()), hi = glm::ceil(_clip->max());
        glScissor(static_cast<GLint>(lo.x), static_cast<GLint>(lo.y),
                  static_cast<GLsizei>(std::max(hi.x - lo.x, 0.0f)),
                  static_cast<GLsizei>(std::max(hi.y - lo.y, 0.0f)));
    }
    _program.Use();
    _program.Set("uProjection",
                 glm::ortho(0.0f, static_cast<float>(_screen.x), 0.0f, static_cast<float>(_screen.y)));
    _program.Set("uTexture", 0);
    _program.Set("uAlphaOnly", _alphaOnly ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)),
                 _vertices.data(), GL_STREAM_DRAW);
    DrawTriangles(0, static_cast<GLsizei>(_vertices.size()));
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    _vertices.clear();
}

void UiBatch::SetTexture(GLuint texture, bool alphaOnly) {
    if (texture == _texture && alphaOnly == _alphaOnly) return;
    // What is queued belongs to the old texture, so it must be drawn before the fields change;
    // SetClip keeps the same order.
    Flush();
    _texture = texture;
    _alphaOnly = alphaOnly;
}

void UiBatch::SetClip(const std::optional<UiRect>& rect) {
    if (rect == _clip) return;
    Flush();
    _clip = rect;
}

void UiBatch::Push(glm::vec2 position, glm::vec2 uv, const glm::vec4& c) {
    _vertices.push_back({position, uv, {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}});
}

void UiBatch::Rect(const UiRect& r, const glm::vec4& colour, const UiRect& uv) {
    const glm::vec2 corners[4] = {r.min(), {r.max().x, r.min().y}, r.max(), {r.min().x, r.max().y}};
    const glm::vec2 uvs[4] = {uv.min(), {uv.max().x, uv.min().y}, uv.max(), {uv.min().x, uv.max().y}};
    Quad(corners, uvs, colour);
}

void UiBatch::Quad(const glm::vec2 (&p)[4], const glm::vec2 (&uv)[4], const glm::vec4& colour) {
    if (colour.a <= 0) return;
    // Two triangles that share the diagonal from corner 0 to corner 2.
    for (int i : {0, 1, 2, 0, 2, 3}) Push(p[i], uv[i], colour);
}

void UiBatch::Triangle(const glm::vec2 (&p)[3], const glm::vec2 (&uv)[3], const glm::vec4& colour) {
    if (colour.a <= 0) return;
    for (int i = 0; i < 3; ++i) Push(p[i], uv[i], colour);
}

}  // namespace zr
