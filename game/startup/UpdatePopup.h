// The notice shown when the installed version is below the configured minimum; its button opens
// the game's store page.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace zr {

class Button;
class FieldReader;

class UpdatePopup : public Component {
public:
    static UpdatePopup* Instance();

    // Shows the popup (again: nothing changes).
    void OpenWindow();
    void OpenMarket();
    bool IsOpen() const { return _container && _container->activeSelf(); }

    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Handle<GameObject> _container;
    Handle<Button> _updateButton;
    Subscription _click;
};

}  // namespace zr
