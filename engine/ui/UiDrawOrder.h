// The order the user interface is drawn in, for whoever draws it (the desktop client) and for
// the pointer, which hits the front-most element: root canvases by rising sortingOrder (later
// ones over earlier ones of the same order), and inside a canvas its tree depth first, a parent
// before its children, siblings in order. Inactive objects, objects being destroyed and
// switched-off canvases are left out with everything below them.
#pragma once

#include <functional>
#include <vector>

namespace zr {

class Canvas;
class Engine;
class GameObject;
class Graphic;

class UiDrawOrder {
public:
    // Active, enabled root canvases, the back-most first.
    static std::vector<const Canvas*> Canvases(const Engine& engine);
    // Calls `enter` for each drawn object of the canvas's tree (the canvas's own object first)
    // and `leave` once its subtree is done, so a drawer can clip a subtree.
    static void Walk(const Canvas& canvas, const std::function<void(GameObject&)>& enter,
                     const std::function<void(GameObject&)>& leave = {});
    // The active, enabled graphics of the canvas, back to front.
    static std::vector<Graphic*> Graphics(const Canvas& canvas);
};

}  // namespace zr
