// Hit-testing the user interface: which raycast target is in front at a screen point.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace zr {

class Canvas;
class Engine;
class GameObject;
class Graphic;

class UiRaycaster {
public:
    // Active root canvases, the front-most first.
    static std::vector<const Canvas*> CanvasesFrontToBack(const Engine& engine);
    // The graphics of a canvas in drawing order (back to front), skipping switched-off
    // subcanvases and inactive objects.
    static std::vector<Graphic*> DrawOrder(const Canvas& canvas);
    // The object of the front-most raycast target at `point` (pixels) that no canvas group
    // lets the pointer through, or null.
    static GameObject* Raycast(const Engine& engine, glm::vec2 point);
};

}  // namespace zr
