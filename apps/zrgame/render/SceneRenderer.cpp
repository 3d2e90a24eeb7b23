/*
 * Draws the scene one camera at a time through OpenGL. BeginFrame resets the counts, DrawCamera
 * and DrawView both lead to DrawScene, and FinishFrame clears the window if no DrawCamera call got
 * through. In DrawScene, CollectItems sorts what is in view into two lists, SetLights uploads the
 * lights, DrawItem draws each entry and DrawEffects adds particles and trails. That order matters,
 * because _rig, _skyPicture and _sun are set by one step and read by later ones. _current
 * remembers the bound program so that Use can skip needless switches.
 */
#include "apps/zrgame/render/SceneRenderer.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "apps/zrgame/render/TextureCache.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace zr {
namespace {

// Also the length of the light arrays in kFragment; the two must change together.
constexpr int kMaxLights = 8;

// Matches uBones[24] in kVertex. SetBones refuses a larger skeleton, which would run past the end
// of its palette.
constexpr int kMaxBones = 24;
// The sky's colour at the horizon, which distant things fade into.
constexpr glm::vec3 kHorizon(0.72f, 0.78f, 0.84f);

// Skinned vertices skip uModel, because the matrices in uBones already lead to world space. The
// bone index arrives as a float, so 0.5 is added before int() cuts it: 2.9999 still picks bone 3.
// vLocal keeps the unmoved position, from which EdgeFactor measures the distance to a box's edges.
const char* kVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aLight;
layout(location = 5) in float aBone;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform int uSkinned;
uniform mat4 uBones[24];
out vec3 vWorld;
out vec3 vNormal;
out vec3 vLocal;
out vec2 vUv;
out vec4 vColor;
out vec4 vLight;
void main() {
    vec4 world;
    if (uSkinned == 1) {
        mat4 bone = uBones[int(aBone + 0.5)];
        world = bone * vec4(aPosition, 1.0);
        vNormal = normalize(mat3(bone) * aNormal);
    } else {
        world = uModel * vec4(aPosition, 1.0);
        vNormal = normalize(uNormalMatrix * aNormal);
    }
    vWorld = world.xyz;
    vLocal = aPosition;
    vUv = aUv;
    vColor = aColor;
    vLight = aLight;
    gl_Position = uViewProjection * world;
}
)";

// Baked surfaces (vLight.a = 1) carry the light that reaches them, sun shadow and occlusion
// included: one multiply a pixel. Everything else is lit here by the scene's lights.
const char* kFragment = R"(in vec3 vWorld;
in vec3 vNormal;
in vec3 vLocal;
in vec2 vUv;
in vec4 vColor;
in vec4 vLight;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform int uTextured;
uniform int uBox;           // local coordinates span a unit box: edges can be drawn
uniform vec3 uScale;        // the box's size in metres
uniform float uEdgeWidth;
uniform float uEdgeDarken;
uniform float uGrid;
uniform int uWall;
uniform vec3 uEye;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uFog;
uniform float uFogDensity;
uniform int uLightCount;
uniform vec4 uLightPosition[8];  // w = 0: xyz is the direction light travels; w = 1: a point
uniform vec4 uLightColor[8];     // rgb × intensity, a = range
uniform vec4 uLightSpot[8];      // xyz: the way a spot shines, w: cos of its half cone (-2: all round)
out vec4 fragColor;

// Light past 0.8 is eased into the last fifth instead of clipped: floodlit floors keep their grid.
vec3 Shoulder(vec3 c) {
    vec3 over = max(c - 0.8, 0.0);
    return min(c, 0.8) + 0.2 * (1.0 - exp(-over / 0.2));
}

float EdgeFactor(vec3 n) {
    vec3 a = abs(n);
    vec2 onFace; vec2 size;
    if (a.x > a.y && a.x > a.z) { onFace = vLocal.yz; size = uScale.yz; }
    else if (a.y > a.z) { onFace = vLocal.xz; size = uScale.xz; }
    else { onFace = vLocal.xy; size = uScale.xy; }
    vec2 toEdge = (0.5 - abs(onFace)) * size;
    float d = min(toEdge.x, toEdge.y);
    return 1.0 - uEdgeDarken * (1.0 - smoothstep(uEdgeWidth * 0.6, uEdgeWidth, d));
}

vec3 SceneLight(vec3 n) {
    float up = n.y * 0.5 + 0.5;
    vec3 light = mix(uGround, uSky, up);
    for (int i = 0; i < uLightCount; ++i) {
        vec3 toLight;
        float fade = 1.0;
        if (uLightPosition[i].w == 0.0) {
            toLight = -uLightPosition[i].xyz;
        } else {
            vec3 d = uLightPosition[i].xyz - vWorld;
            float dist = length(d);
            toLight = d / max(dist, 1e-4);
            float t = clamp(1.0 - dist / uLightColor[i].a, 0.0, 1.0);
            fade = t * t;
            float edge = uLightSpot[i].w;
            if (edge > -1.5) fade *= smoothstep(edge, mix(edge, 1.0, 0.2), dot(-toLight, uLightSpot[i].xyz));
        }
        light += uLightColor[i].rgb * max(dot(n, toLight), 0.0) * fade;
    }
    return light;
}

void main() {
    vec3 n = normalize(vNormal);
    vec3 albedo = vColor.rgb * mix(vec3(1.0), uColor.rgb, vColor.a);
    float alpha = uColor.a;
    if (uTextured == 1) {
        vec4 texel = texture(uTexture, vUv);
        albedo *= texel.rgb;
        alpha *= texel.a;
    }
    vec3 colour = albedo * (vLight.a > 0.5 ? vLight.rgb : SceneLight(n));
    if (uBox == 1 && uEdgeWidth > 0.0) colour *= EdgeFactor(n);
    if (uGrid > 0.0 && n.y > 0.7) {
        vec2 cell = abs(fract(vWorld.xz + 0.5) - 0.5);
        float line = 1.0 - smoothstep(0.0, 0.025, min(cell.x, cell.y));
        vec2 checker = floor(vWorld.xz * 0.5);
        float tile = mod(checker.x + checker.y, 2.0) * 0.05;
        colour *= (1.0 - uGrid * line) * (1.0 - tile);
    }
    if (uWall == 1 && abs(n.y) < 0.3) colour *= mix(0.72, 1.0, clamp(vWorld.y / 1.2, 0.0, 1.0));
    float fog = 1.0 - exp(-uFogDensity * length(vWorld - uEye));
    fragColor = vec4(Shoulder(mix(colour, uFog, fog)), alpha);
}
)";

// A baked batch of the map: its texture under the light its vertices carry, and the fog.
const char* kBakedVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 4) in vec4 aLight;
uniform mat4 uModel;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec2 vUv;
out vec3 vLight;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vUv = aUv;
    vLight = aLight.rgb;
    gl_Position = uViewProjection * world;
}
)";

const char* kBakedFragment = R"(in vec3 vWorld;
in vec2 vUv;
in vec3 vLight;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec3 uEye;
uniform vec3 uFog;
uniform float uFogDensity;
out vec4 fragColor;
void main() {
    vec4 texel = texture(uTexture, vUv) * uColor;
    vec3 colour = texel.rgb * vLight;
    colour = min(colour, 0.8) + 0.2 * (1.0 - exp(-max(colour - 0.8, 0.0) / 0.2));
    float fog = 1.0 - exp(-uFogDensity * length(vWorld - uEye));
    fragColor = vec4(mix(colour, uFog, fog), texel.a);
}
)";

// Whether a box is (partly) inside the view: no corner-free plane test, but every box wholly
// outside one side of the clip volume is dropped.
bool InView(const Bounds& bounds, const glm::mat4& viewProjection) {
    // Counts the corners beyond each of the six sides of the clip volume. Comparing with w instead
    // of dividing by it keeps corners behind the eye, where w is zero or negative, from landing in
    // view.
    int outside[6] = {};
    for (int i = 0; i < 8; ++i) {
        const glm::vec4 p = viewProjection * glm::vec4(bounds.Corner(i), 1.0f);
        outside[0] += p.x < -p.w;
        outside[1] += p.x > p.w;
        outside[2] += p.y < -p.w;
        outside[3] += p.y > p.w;
        outside[4] += p.z < -p.w;
        outside[5] += p.z > p.w;
    }
    // With four corners past the left side and the other four past the top, no count reaches 8 and
    // the box is kept. The test may let through a box that is not seen, but it drops none that is.
    for (int count : outside)
        if (count == 8) return false;
    return true;
}

// A layer outside 0 to 31 has no bit in the mask, so it is drawn whatever the mask says; the range
// test also keeps the shift defined.
bool OnLayers(const GameObject& object, int mask) {
    const int layer = object.layer();
    return layer < 0 || layer >= 32 || (mask & (1 << layer)) != 0;
}

}  // namespace

// The chain stops at the first part that fails, and _ready then stays false: DrawCamera and
// DrawView return at once, while FinishFrame still clears the window. An OpenGL context must be
// current, since the programs are built here.
SceneRenderer::SceneRenderer(TextureCache& textures) : _textures(textures) {
    _ready = _program.Build("mesh", kVertex, kFragment) &&
             _baked.Build("baked", kBakedVertex, kBakedFragment) && _effects.ready() && _sky.ready();
}

// Must come before the frame's cameras, as the zeroed count is what makes the next DrawCamera
// clear the colour. A 0 by 0 window is treated as 1 by 1.
void SceneRenderer::BeginFrame(glm::ivec2 size) {
    _size = glm::max(size, glm::ivec2(1));
    _camerasThisFrame = 0;
    _drawn = 0;
}

// DrawView does not raise the count, so in a frame without DrawCamera this has to run before any
// view is drawn, or it would wipe the view.
void SceneRenderer::FinishFrame(const glm::vec4& colour) {
    if (_camerasThisFrame > 0) return;
    glViewport(0, 0, _size.x, _size.y);
    glClearColor(colour.r, colour.g, colour.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SceneRenderer::CollectItems(const Engine& engine, const glm::mat4& viewProjection, glm::vec3 eye,
                                 int mask) {
    _opaque.clear();
    _transparent.clear();
    _skyPicture.clear();
    for (const MeshRenderer* renderer : engine.FindObjectsOfType<MeshRenderer>()) {
        if (!renderer->isVisible() || !OnLayers(renderer->gameObject(), mask)) continue;
        if (!_rig.Admits(renderer->transform())) continue;
        // Taken out before the view test, so the picture is found whichever way the camera looks.
        // With several such renderers the last one wins.
        if (renderer->material().name == "Sky") {
            _skyPicture = renderer->material().mainTexture;
            continue;
        }
        const Bounds bounds = renderer->bounds();
        if (!InView(bounds, viewProjection)) continue;
        glm::mat4 model = renderer->transform().localToWorldMatrix();
        const float distance = glm::length(bounds.center - eye);
        const LoadedMesh* mesh = nullptr;
        if (renderer->primitive() == PrimitiveType::Mesh) {
            const std::string* other = remesh ? remesh(*renderer) : nullptr;
            mesh = _library.Get(other ? *other : renderer->meshName());
            // The distance runs from the eye to the centre of the bounds. If the plainer mesh
            // cannot be had, the full one stays.
            if (mesh && !mesh->lodMesh.empty() && distance > mesh->lodDistance)
                if (const LoadedMesh* plainer = _library.Get(mesh->lodMesh)) mesh = plainer;
            if (!mesh) {
                // A mesh that cannot be had stands as a box of its bounds.
                const Bounds local = renderer->localBounds();
                // The unit box spans -0.5 to 0.5 and is scaled before it is moved. For bounds
                // centred at y = 1 with a height of 2, its top goes from 0.5 to 1 and then to 2,
                // and its bottom ends at 0.
                model = model * glm::translate(glm::mat4(1.0f), local.center) *
                        glm::scale(glm::mat4(1.0f), local.size());
            }
        }
        // The renderer's own colour picks the list: alpha below 0.999 is blended, and the
        // texture's alpha plays no part.
        Item item{renderer, mesh, model, StyleOf(*renderer), distance};
        (renderer->color().a < 0.999f ? _transparent : _opaque).push_back(item);
    }
    // Near things first, so the depth test spares the pixels behind them.
    std::sort(_opaque.begin(), _opaque.end(),
              [](const Item& a, const Item& b) { return a.distance < b.distance; });
    // Blending mixes with what is already on screen and this pass writes no depth, so the order
    // alone puts nearer surfaces over farther ones.
    std::sort(_transparent.begin(), _transparent.end(),
              [](const Item& a, const Item& b) { return a.distance > b.distance; });
}

// Needs _program bound, because glUniform calls write to the program in use. Also sets _sun and
// _sunDirection, which DrawScene reads afterwards.
void SceneRenderer::SetLights(const Engine& engine) {
    glm::vec4 positions[kMaxLights], colours[kMaxLights], spots[kMaxLights];
    int count = 0;
    _sun = false;
    auto lights = engine.FindObjectsOfType<Light>();
    // Directional lights light everything: they go first when there are too many.
    std::stable_partition(lights.begin(), lights.end(),
                          [](const Light* l) { return l->type() == LightType::Directional; });
    for (const Light* light : lights) {
        // An inactive light takes no slot, so it cannot crowd out a working one.
        if (!light->isActiveAndEnabled() || count == kMaxLights) continue;
        const glm::vec3 colour = glm::vec3(light->color()) * light->intensity();
        if (light->type() == LightType::Directional) {
            positions[count] = glm::vec4(light->transform().forward(), 0.0f);
            // The first active directional light is the sky's sun; later ones still light the
            // scene.
            if (!_sun) _sunDirection = glm::normalize(light->transform().forward());
            _sun = true;
        } else
            positions[count] = glm::vec4(light->transform().position(), 1.0f);
        // The shader divides by the range, so it is kept above zero. Light falls off with the
        // square of what is left: at half the range, 0.5 * 0.5 = 0.25 remains.
        colours[count] = glm::vec4(colour, std::max(light->range(), 0.01f));
        // For a 60 degree spot, w is cos 30, about 0.866, and the shader softens the rim from
        // there to about 0.893, a fifth of the way to 1. The -2 of other lights lies below the
        // shader's -1.5 test, so no cone is applied to them.
        spots[count] =
            light->type() == LightType::Spot
                ? glm::vec4(light->transform().forward(), std::cos(glm::radians(light->spotAngle() * 0.5f)))
                : glm::vec4(0, 0, 0, -2);
        ++count;
    }
    // Set even when it is zero, or the program would keep the count of an earlier draw.
    _program.Set("uLightCount", count);
    if (count == 0) return;
    glUniform4fv(_program.Uniform("uLightPosition"), count, &positions[0][0]);
    glUniform4fv(_program.Uniform("uLightColor"), count, &colours[0][0]);
    glUniform4fv(_program.Uniform("uLightSpot"), count, &spots[0][0]);
}

// Call order is layer order: a later camera starts with an empty depth buffer, so what it draws
// covers the earlier picture whatever its distance.
void SceneRenderer::DrawCamera(Engine& engine, const Camera& camera) {
    if (!_ready) return;
    if (freeView && _camerasThisFrame > 0) return;
    glViewport(0, 0, _size.x, _size.y);
    const bool first = _camerasThisFrame++ == 0;
    if (first) {
        const glm::vec4& bg = camera.backgroundColor();
        glClearColor(bg.r, bg.g, bg.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    DrawScene(engine, camera, first, freeView ? &*freeView : nullptr);
}

// Passes first as false, so a view gets no sky. The size test also keeps the aspect division away
// from zero. The aspect given to the camera is not put back afterwards.
void SceneRenderer::DrawView(Engine& engine, Camera& camera, const UiRect& pixels) {
    if (!_ready || pixels.size.x < 1 || pixels.size.y < 1) return;
    // The visible part, rounded outwards and cut to the window: a view starting at x = -10.5 and
    // 100 wide gives lo 0 and hi 90.
    const glm::ivec2 lo = glm::max(glm::ivec2(glm::floor(pixels.min())), glm::ivec2(0));
    const glm::ivec2 hi = glm::min(glm::ivec2(glm::ceil(pixels.max())), _size);
    if (hi.x <= lo.x || hi.y <= lo.y) return;
    camera.SetAspect(pixels.size.x / pixels.size.y);
    // The view keeps what the interface drew below it: only depth is cleared, and only there.
    glViewport(static_cast<GLint>(pixels.position.x), static_cast<GLint>(pixels.position.y),
               static_cast<GLsizei>(pixels.size.x), static_cast<GLsizei>(pixels.size.y));
    // glClear ignores the viewport, so without the scissor it would wipe the depth of the whole
    // window. The viewport itself keeps the full rectangle, so a view that is partly off the
    // screen is cut and not squeezed.
    glEnable(GL_SCISSOR_TEST);
    glScissor(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawScene(engine, camera, false, nullptr);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, _size.x, _size.y);
}

void SceneRenderer::DrawScene(Engine& engine, const Camera& camera, bool first, const FreeView* free) {
    const glm::mat4 view = free ? free->worldToCamera : camera.worldToCameraMatrix();
    const glm::vec3 eye = free ? free->eye : camera.transform().position();
    const int mask = free ? ~0 : camera.cullingMask();
    const glm::mat4 viewProjection = camera.projectionMatrix() * view;
    // Has to be set before CollectItems and DrawEffects, which both test against it.
    _rig = free ? RigFilter{} : RigFilter::Of(camera);
    CollectItems(engine, viewProjection, eye, mask);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    _program.Use();
    _program.Set("uViewProjection", viewProjection);
    _program.Set("uEye", eye);
    _program.Set("uSky", glm::vec3(0.42f, 0.44f, 0.48f));
    _program.Set("uGround", glm::vec3(0.22f, 0.21f, 0.2f));
    SetLights(engine);
    // Under a sky, distance fades into its horizon.
    const bool outdoors = _sun && !_skyPicture.empty();
    _program.Set("uFog", outdoors ? kHorizon : glm::vec3(camera.backgroundColor()));
    // At a distance of 100, the outdoor density hides 1 - exp(-0.5), about 39 percent, and the
    // other 1 - exp(-1.2), about 70 percent.
    _program.Set("uFogDensity", outdoors ? 0.005f : 0.012f);
    _program.Set("uTexture", 0);
    _baked.Use();
    _baked.Set("uViewProjection", viewProjection);
    _baked.Set("uEye", camera.transform().position());
    _baked.Set("uFog", outdoors ? kHorizon : glm::vec3(camera.backgroundColor()));
    _baked.Set("uFogDensity", outdoors ? 0.005f : 0.012f);
    _baked.Set("uTexture", 0);
    // _baked was bound without Use. If _current still named _program from an earlier camera, the
    // first plain item would skip the binding and send its uniforms to the wrong program.
    _current = &_baked;

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const Item& item : _opaque) DrawItem(item);
    if (first && outdoors) {
        _sky.Draw(viewProjection, camera.transform().position(), -_sunDirection, kHorizon,
                  _skyPicture.empty() ? nullptr : _textures.Tiled(_skyPicture));
        // The sky may leave a program of its own bound, so the next item has to bind again.
        _current = nullptr;
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // See-through things are tested against depth but do not write it, so a near one cannot blot
    // out effects drawn later behind it.
    glDepthMask(GL_FALSE);
    for (const Item& item : _transparent) DrawItem(item);
    // glClear obeys the depth mask: left off, the next camera's depth clear would do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    DrawEffects(engine, camera, viewProjection, mask);
    glDisable(GL_DEPTH_TEST);
    _drawn += static_cast<int>(_opaque.size() + _transparent.size()) + _effects.quadsLastDraw();
}

// Particles and trails pass the same layer and rig tests as meshes but no view test, so those
// outside the view are handed on too.
void SceneRenderer::DrawEffects(Engine& engine, const Camera& camera, const glm::mat4& viewProjection,
                                int mask) {
    auto wanted = [&](const Component& c) {
        return c.isActiveAndEnabled() && OnLayers(c.gameObject(), mask) && _rig.Admits(c.transform());
    };
    _systems.clear();
    for (const ParticleSystem* system : engine.FindObjectsOfType<ParticleSystem>())
        if (system->particleCount() > 0 && wanted(*system)) _systems.push_back(system);
    _trails.clear();
    for (const TrailRenderer* trail : engine.FindObjectsOfType<TrailRenderer>())
        if (!trail->points().empty() && wanted(*trail)) _trails.push_back(trail);
    EffectView view = EffectView::Of(camera);
    if (freeView) {
        const glm::mat4 cameraToWorld = glm::inverse(freeView->worldToCamera);
        view.eye = freeView->eye;
        view.right = glm::vec3(cameraToWorld[0]);
        view.up = glm::vec3(cameraToWorld[1]);
    }
    _effects.Draw(_systems, _trails, view, viewProjection, engine.time().time);
}

// Relies on _current alone, so code that binds a program in another way must update or reset it.
void SceneRenderer::Use(GlProgram& program) {
    if (_current == &program) return;
    program.Use();
    _current = &program;
}

void SceneRenderer::DrawBaked(const Item& item) {
    Use(_baked);
    const MeshRenderer& renderer = *item.renderer;
    _baked.Set("uModel", item.model);
    _baked.Set("uColor", renderer.color());
    const std::string& picture = renderer.material().mainTexture;
    const GlTexture* texture = picture.empty() ? nullptr : _textures.Tiled(picture);
    glActiveTexture(GL_TEXTURE0);
    // The baked shader has no switch for untextured surfaces; white leaves the renderer's colour
    // as it is.
    glBindTexture(GL_TEXTURE_2D, texture ? texture->id : _textures.white().id);
    item.mesh->gpu->Draw();
}

void SceneRenderer::DrawItem(const Item& item) {
    if (item.mesh && item.mesh->baked) {
        DrawBaked(item);
        return;
    }
    Use(_program);
    const MeshRenderer& renderer = *item.renderer;
    // A mesh whose skeleton cannot be used is drawn rigid, by uModel. SetBones uploads to the
    // bound program, so it must follow Use.
    const bool skinned = item.mesh && !item.mesh->boneNames.empty() && SetBones(renderer, *item.mesh);
    _program.Set("uSkinned", skinned ? 1 : 0);
    _program.Set("uModel", item.model);
    // Keeps normals at right angles to an unevenly stretched surface: with x doubled, (1, 1, 0)
    // becomes (0.5, 1, 0), where the model matrix would give (2, 1, 0).
    _program.Set("uNormalMatrix", glm::inverseTranspose(glm::mat3(item.model)));
    const glm::vec4* own = recolour ? recolour(renderer) : nullptr;
    _program.Set("uColor", own ? *own : renderer.color());
    const std::string& picture = renderer.material().mainTexture;
    const GlTexture* texture = picture.empty() ? nullptr : _textures.Tiled(picture);
    _program.Set("uTextured", texture ? 1 : 0);
    if (texture) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture->id);
    }
    // Edges, grid lines and the walls' darker feet stand in for texture and baked light on the
    // plain boxes; a generated mesh carries its own.
    const bool box = !item.mesh && (renderer.primitive() == PrimitiveType::Cube ||
                                    renderer.primitive() == PrimitiveType::Mesh);
    // The decal test below reads item.style instead, so a mesh can still be a decal.
    const SurfaceStyle style = item.mesh ? SurfaceStyle{} : item.style;
    _program.Set("uBox", box ? 1 : 0);
    // The length of each column is the scale along that axis, however the object is turned. It
    // lets edge lines keep their width on a box of any size.
    _program.Set("uScale",
                 glm::vec3(glm::length(glm::vec3(item.model[0])), glm::length(glm::vec3(item.model[1])),
                           glm::length(glm::vec3(item.model[2]))));
    _program.Set("uEdgeWidth", style.edgeWidth);
    _program.Set("uEdgeDarken", style.edgeDarken);
    _program.Set("uGrid", style.gridStrength);
    _program.Set("uWall", style.kind == SurfaceKind::Wall ? 1 : 0);
    // A decal lies on the wall it marks: pulled towards the eye so the two never flicker.
    const bool decal = item.style.kind == SurfaceKind::Decal;
    if (decal) {
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1.0f, -4.0f);
    }
    if (item.mesh)
        item.mesh->gpu->Draw();
    else
        _meshes.Draw(renderer.primitive());
    if (decal) glDisable(GL_POLYGON_OFFSET_FILL);
}

bool SceneRenderer::SetBones(const MeshRenderer& renderer, const LoadedMesh& mesh) {
    const std::vector<Transform*>& bones = _skeletons.Bones(renderer, mesh.boneNames);
    if (bones.empty() || bones.size() > static_cast<std::size_t>(kMaxBones)) return false;
    glm::mat4 palette[kMaxBones];
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // Takes the vertex from the bind pose to its place relative to the bone, then into the
        // world. With a bind position of (0, 1, 0), a vertex at height 1.5 lies 0.5 above the
        // bone. Only a position is undone, so bones must be unturned in the bind pose, and
        // bindPositions needs an entry for each bone.
        palette[i] = bones[i]->localToWorldMatrix() * glm::translate(glm::mat4(1.0f), -mesh.bindPositions[i]);
        // Multiplied on the left, so the turn acts in world space, after the bone's own matrix.
        if (const glm::mat4* turn = drawnTurn ? drawnTurn(*bones[i]) : nullptr)
            palette[i] = *turn * palette[i];
    }
    glUniformMatrix4fv(_program.Uniform("uBones"), static_cast<GLsizei>(bones.size()), GL_FALSE,
                       &palette[0][0][0]);
    return true;
}

}  // namespace zr
