// The in-match markers over the bots: it makes them from their templates ("GUI/Indicators/"
// and the marker's name) and, once every frame has been updated, moves each to its target's
// place on the screen of the match's camera. Frames rendered by another camera leave them be.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace zr {

class Camera;
class Indicator;

class IndicatorsController : public Component {
public:
    static constexpr std::string_view TemplatesPath = "GUI/Indicators/";

    // The match interface's controller, or null.
    static IndicatorsController* Instance();

    Handle<Camera> CurrentCamera;

    // A new marker of type T from its template, under this controller; null (logged) when the
    // template is missing or carries no T.
    template <class T>
    T* GetIndicator() {
        Indicator* made = MakeIndicator(T::TemplateName);
        T* marker = dynamic_cast<T*>(made);
        if (made && !marker) Discard(*made, T::TemplateName);
        return marker;
    }
    // Takes the marker out of the list and destroys it.
    void Remove(Indicator& indicator);

    const std::vector<Handle<Indicator>>& indicators() const { return _indicators; }

    // The camera the match is drawn with: the local player's, unless one is given here.
    void SetRenderingCamera(Camera* camera);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Indicator* MakeIndicator(std::string_view name);
    void Discard(Indicator& made, std::string_view name);
    Camera* RenderingCamera() const;
    void ProjectAll();

    std::vector<Handle<Indicator>> _indicators;
    Handle<Camera> _renderingCamera;
    Subscription _frameDone;
};

}  // namespace zr
