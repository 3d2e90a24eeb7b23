// A texture on a canvas without sprite slicing: either a resource by name or pixels made at run
// time, shown through a UV rectangle (0, 0, 1, 1 is the whole texture), or a live view: what a
// camera sees, drawn in its rectangle over what lies below it on the canvas.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTexture.h"

namespace zr {

class Camera;

class RawImage : public Graphic {
public:
    const std::string& textureName() const { return _textureName; }
    // Shows the texture resource `name` (and forgets any pixels).
    void SetTexture(std::string name);
    const std::shared_ptr<const UiTexture>& texture() const { return _texture; }
    // Shows these pixels (and forgets any resource name); null clears.
    void SetTexture(std::shared_ptr<const UiTexture> texture);
    bool hasTexture() const { return !_textureName.empty() || _texture; }
    // The camera shown live (an interface view's), or null.
    Camera* camera() const { return _camera.Get(); }
    void SetCamera(Camera* camera);

    const UiRect& uvRect() const { return _uvRect; }
    void SetUvRect(const UiRect& uv) { _uvRect = uv; }

    void Deserialize(const FieldReader& in);

private:
    std::string _textureName;
    std::shared_ptr<const UiTexture> _texture;
    Handle<Camera> _camera;
    UiRect _uvRect{{0.0f, 0.0f}, {1.0f, 1.0f}};
};

}  // namespace zr
