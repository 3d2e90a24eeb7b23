// Draws what one camera sees: every visible MeshRenderer on the camera's layers (primitives, or
// the generators' meshes: baked map batches, skinned characters with a plainer mesh far away),
// lit by the scene's lights (a sky/ground ambient, directional and point lights, distance fog)
// unless their light is baked, opaque things first near to far, the sky behind them where the
// scene has a sun (a renderer of material "Sky" names its picture), see-through things after,
// far to near, then particles and trails.
// The first camera of a frame clears to its background colour; later ones only clear depth.
// Cameras stacked on a parent camera split the scene with it by RigFilter (the first-person rig).
#pragma once

#include <functional>
#include <glm/mat4x4.hpp>
#include <optional>
#include <string>
#include <vector>

#include "apps/zrgame/render/EffectRenderer.h"
#include "apps/zrgame/render/Gl.h"
#include "apps/zrgame/render/MeshLibrary.h"
#include "apps/zrgame/render/PrimitiveMesh.h"
#include "apps/zrgame/render/RigFilter.h"
#include "apps/zrgame/render/SkeletonCache.h"
#include "apps/zrgame/render/SkyRenderer.h"
#include "apps/zrgame/render/SurfaceStyle.h"
#include "engine/ui/UiRect.h"

namespace zr {

class Camera;
class Engine;
class MeshRenderer;
class TextureCache;
class Transform;

class SceneRenderer {
public:
    explicit SceneRenderer(TextureCache& textures);

    bool ready() const { return _ready; }
    // Starts a frame of `size` pixels: nothing drawn yet.
    void BeginFrame(glm::ivec2 size);
    // Clears to `colour` when no camera has drawn this frame (menus without a camera).
    void FinishFrame(const glm::vec4& colour);
    void DrawCamera(Engine& engine, const Camera& camera);
    // Draws an interface view's camera into `pixels` (the raw image's rectangle, y up) over
    // what is there, at that rectangle's shape.
    void DrawView(Engine& engine, Camera& camera, const UiRect& pixels);

    // Whether a camera drew this frame (the interface then lies over a 3D scene).
    bool drewScene() const { return _camerasThisFrame > 0; }
    // Renderers and effect quads drawn in the last frame, for the frame overlay.
    int drawnLastFrame() const { return _drawn; }

    // The colour a renderer is drawn in instead of its own (the client's look of bots), or null.
    std::function<const glm::vec4*(const MeshRenderer&)> recolour;
    // What a bone's world matrix is turned by for drawing (a fallen body's arm), or null.
    std::function<const glm::mat4*(const Transform&)> drawnTurn;
    // The mesh a renderer is drawn with instead of its own (a bot's variant of the body), or null.
    std::function<const std::string*(const MeshRenderer&)> remesh;

    // A viewer's camera that is not in the scene (watching a replay): while set, the first
    // camera of a frame draws everything on every layer from here, and the cameras stacked on
    // it (the first-person rig) draw nothing.
    struct FreeView {
        glm::vec3 eye{0.0f};
        glm::mat4 worldToCamera{1.0f};
    };
    std::optional<FreeView> freeView;

private:
    struct Item {
        const MeshRenderer* renderer;
        const LoadedMesh* mesh;  // null: a primitive
        glm::mat4 model;
        SurfaceStyle style;
        float distance;
    };

    // What `camera` sees (from `free` instead when given); the sky only for the frame's first.
    void DrawScene(Engine& engine, const Camera& camera, bool first, const FreeView* free);
    void CollectItems(const Engine& engine, const glm::mat4& viewProjection, glm::vec3 eye, int mask);
    void DrawEffects(Engine& engine, const Camera& camera, const glm::mat4& viewProjection, int mask);
    void SetLights(const Engine& engine);
    void DrawItem(const Item& item);
    void DrawBaked(const Item& item);
    void Use(GlProgram& program);
    // Sets the bone matrices of a skinned mesh; false when its skeleton is not there.
    bool SetBones(const MeshRenderer& renderer, const LoadedMesh& mesh);

    TextureCache& _textures;
    GlProgram _program;
    GlProgram _baked;
    GlProgram* _current = nullptr;
    PrimitiveMeshes _meshes;
    MeshLibrary _library;
    SkeletonCache _skeletons;
    EffectRenderer _effects;
    SkyRenderer _sky;
    bool _sun = false;  // the scene has a directional light: it is outdoors, under a sky
    glm::vec3 _sunDirection{0, -1, 0};
    std::string _skyPicture;
    RigFilter _rig;
    bool _ready = false;
    glm::ivec2 _size{1};
    int _camerasThisFrame = 0;
    int _drawn = 0;
    std::vector<Item> _opaque, _transparent;
    std::vector<const ParticleSystem*> _systems;
    std::vector<const TrailRenderer*> _trails;
};

}  // namespace zr
