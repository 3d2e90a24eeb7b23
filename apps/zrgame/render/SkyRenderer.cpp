/*
 * Paints the sky with one oversized triangle, turning each pixel's view ray into a colour. Draw
 * hands the shader the inverse camera matrix, the sun and the horizon colour; the fragment shader
 * layers gradient, picture, ground tint and sun in that order. It relies on the depth buffer
 * already holding the opaque scene, and does nothing when the program failed to build.
 */
#include "apps/zrgame/render/SkyRenderer.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "apps/zrgame/render/DrawStats.h"
#include "apps/zrgame/render/TextureCache.h"

namespace zr {
namespace {

// One triangle over the whole screen, at the far plane.
// The ray of each corner is worked out here: before the division by w it runs straight across
// the screen, so the pixels get theirs by plain interpolation.
const char* kVertex = R"(uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
out vec3 vRay;
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vec4 farPoint = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vRay = farPoint.xyz - uEye * farPoint.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The angle around y becomes u from 0 to 1, so a ray along +x reads the picture at 0.5. Below the
// horizon the colour darkens to 80 percent, reached at dir.y = -0.25. The sun's disc is solid
// within about 1.6 degrees of uSun and gone by about 2.1, which only holds when uSun has unit
// length.
const char* kFragment = R"(in vec3 vRay;
uniform vec3 uSun;
uniform vec3 uHorizon;
uniform sampler2D uPicture;
uniform int uHasPicture;
out vec4 fragColor;
void main() {
    vec3 dir = normalize(vRay);
    float up = clamp(dir.y, 0.0, 1.0);
    vec3 zenith = vec3(0.25, 0.45, 0.78);
    vec3 colour = mix(uHorizon, zenith, pow(up, 0.6));
    if (uHasPicture == 1 && dir.y > 0.0) {
        float u = atan(dir.z, dir.x) / 6.2831853 + 0.5;
        vec4 texel = texture(uPicture, vec2(u, up));
        colour = mix(colour, texel.rgb, texel.a);
    }
    if (dir.y < 0.0) colour = mix(uHorizon, uHorizon * 0.8, clamp(-dir.y * 4.0, 0.0, 1.0));
    float toSun = max(dot(dir, uSun), 0.0);
    colour += vec3(1.0, 0.85, 0.6) * (pow(toSun, 60.0) * 0.5 + pow(toSun, 8.0) * 0.15);
    colour = mix(colour, vec3(1.0, 0.98, 0.9), smoothstep(0.9993, 0.9996, toSun));
    fragColor = vec4(colour, 1.0);
}
)";

}  // namespace

SkyRenderer::SkyRenderer() {
    _ready = _program.Build("sky", kVertex, kFragment);
    // No vertex buffers are attached, as the corners come from gl_VertexID, but a core profile
    // still needs a vertex array bound to draw.
    glGenVertexArrays(1, &_vao);
}

SkyRenderer::~SkyRenderer() {
    glDeleteVertexArrays(1, &_vao);
}

void SkyRenderer::Draw(const glm::mat4& viewProjection, const glm::vec3& eye, const glm::vec3& towardsSun,
                       const glm::vec3& horizon, const GlTexture* picture) {
    if (!_ready) return;
    _program.Use();
    _program.Set("uInverseViewProjection", glm::inverse(viewProjection));
    _program.Set("uEye", eye);
    _program.Set("uSun", towardsSun);
    _program.Set("uHorizon", horizon);
    _program.Set("uHasPicture", picture ? 1 : 0);
    _program.Set("uPicture", 0);
    if (picture) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, picture->id);
    }
    glDepthMask(GL_FALSE);
    // The triangle lies at depth 1, the same as a buffer cleared to 1, so GL_LESS would reject it
    // everywhere.
    glDepthFunc(GL_LEQUAL);
    glBindVertexArray(_vao);
    DrawTriangles(0, 3);
    glDepthMask(GL_TRUE);
}

}  // namespace zr
