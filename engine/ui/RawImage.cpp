/*
 * Fills in what a raw image shows; each texture setter drops the other's source and leaves the
 * camera untouched.
 */
#include "engine/ui/RawImage.h"

#include "engine/assets/FieldReader.h"
#include "engine/render/Camera.h"

namespace zr {

void RawImage::SetTexture(std::string name) {
    _textureName = std::move(name);
    _texture.reset();
}

void RawImage::SetTexture(std::shared_ptr<const UiTexture> texture) {
    _texture = std::move(texture);
    // With null pixels, this leaves hasTexture() false.
    _textureName.clear();
}

void RawImage::SetCamera(Camera* camera) {
    _camera = camera;
}

void RawImage::Deserialize(const FieldReader& in) {
    ReadGraphic(in);
    in.Read("texture", _textureName);
    glm::vec4 uv{_uvRect.position, _uvRect.size};
    // z and w are a size, not a corner: (0.5, 0, 0.5, 1) covers the right half.
    if (in.Read("uvRect", uv)) _uvRect = {{uv.x, uv.y}, {uv.z, uv.w}};
}

}  // namespace zr
