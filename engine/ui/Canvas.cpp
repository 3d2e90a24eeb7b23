/*
 * Works out a canvas's scale, order and size from one shared screen size. Nested canvases look up
 * their root through the transform parents and take its values, so their own scale and order
 * settings have no effect while nested. Values are computed on request, and a change of screen
 * size or hierarchy shows at the next call.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/core/StaticState.h"
#include "engine/ui/UiPointer.h"

namespace zr {
namespace {

glm::vec2& Screen() {
    // Allocated once and not freed, so the pointer held by the registered reset stays valid.
    static glm::vec2* screen = [] {
        auto* s = new glm::vec2(1280.0f, 720.0f);
        StaticState::Register([s] { *s = {1280.0f, 720.0f}; });
        return s;
    }();
    return *screen;
}

}  // namespace

glm::vec2 Canvas::screenSize() { return Screen(); }

// At least one pixel a side keeps the logarithms in scaleFactor finite.
void Canvas::SetScreenSize(glm::vec2 pixels) { Screen() = glm::max(pixels, glm::vec2(1.0f)); }

void Canvas::Awake() {
    // A canvas brings the pointer service, so its buttons answer taps without further set-up.
    Engine::Current().Service<UiPointer>();
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

const Canvas& Canvas::rootCanvas() const {
    const Canvas* root = this;
    // The walk goes on past the first canvas found, so the last match is the top-most one.
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (const Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
    return *root;
}

int Canvas::sortingOrder() const {
    const Canvas& root = rootCanvas();
    // The root is its own root, so this call goes one level deep.
    return &root == this ? _sortingOrder : root.sortingOrder();
}

// Kept above zero because size() divides by it.
void Canvas::SetScaleFactor(float factor) { _scaleFactor = std::max(factor, 0.0001f); }

void Canvas::SetMatchWidthOrHeight(float match) { _match = std::clamp(match, 0.0f, 1.0f); }

float Canvas::scaleFactor() const {
    const Canvas& root = rootCanvas();
    if (&root != this) return root.scaleFactor();
    // Without a usable reference resolution the fixed factor applies.
    if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0) return _scaleFactor;
    // Blend in log space, so matching halfway between a wide and a tall screen stays fair.
    const glm::vec2 screen = screenSize();
    const float logWidth = std::log2(screen.x / _referenceResolution.x);
    const float logHeight = std::log2(screen.y / _referenceResolution.y);
    // Reference 800 × 600 on a 1600 × 300 screen gives ratios 2 and 0.5, logs 1 and -1. A match of
    // 0.5 yields 0, so the scale is 1, where a plain average would give 1.25.
    return std::exp2(logWidth + (logHeight - logWidth) * _match);
}

glm::vec2 Canvas::size() const { return screenSize() / rootCanvas().scaleFactor(); }

void Canvas::Deserialize(const FieldReader& in) {
    in.ReadEnum("renderMode", _renderMode,
                {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                 {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                 {"WorldSpace", RenderMode::WorldSpace}});
    in.Read("sortingOrder", _sortingOrder);
    // Reading into a copy sends loaded values through the setter's limit; if the read reports
    // nothing, the current factor stays.
    if (float f = _scaleFactor; in.Read("scaleFactor", f)) SetScaleFactor(f);
    in.Read("referenceResolution", _referenceResolution);
    if (float m = _match; in.Read("matchWidthOrHeight", m)) SetMatchWidthOrHeight(m);
}

}  // namespace zr
