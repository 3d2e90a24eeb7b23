// The root of a user-interface tree: its size in canvas units (the screen size divided by the
// scale factor), its drawing order among canvases (higher sortingOrder in front) and how it
// scales. With a reference resolution set, the scale factor follows the screen the usual way
// (matching width, height or a blend of both); otherwise it is the one given. Switching a
// canvas off hides it and its tree from drawing and from the pointer. A canvas inside another
// is a layer of its parent: it takes the parent's scale and order.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace zr {

class FieldReader;

class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    // The screen every canvas covers, in pixels (1280 × 720 until the client says otherwise).
    static glm::vec2 screenSize();
    static void SetScreenSize(glm::vec2 pixels);

    RenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    int sortingOrder() const;
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Pixels per canvas unit, > 0.
    float scaleFactor() const;
    void SetScaleFactor(float factor);
    glm::vec2 referenceResolution() const { return _referenceResolution; }
    // (0, 0) turns screen-size scaling off.
    void SetReferenceResolution(glm::vec2 resolution) { _referenceResolution = resolution; }
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);

    // The canvas in canvas units.
    glm::vec2 size() const;
    bool isRootCanvas() const;
    // The top-most canvas this one sits in (itself when it is a root).
    const Canvas& rootCanvas() const;

    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    float _scaleFactor = 1;
    glm::vec2 _referenceResolution{0.0f};
    float _match = 0;
};

}  // namespace zr
