// A dropdown whose options are localisation keys: the option texts are set at start and again on
// every language change, keeping the chosen option (without raising its change event) and the
// option images.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Dropdown.h"

namespace zr {

class FieldReader;

class LocalizedDropdown : public Component {
public:
    const std::vector<std::string>& keys() const { return _keys; }
    // One key per option; a started view shows the new options at once.
    void SetKeys(std::vector<std::string> keys);

    void Deserialize(const FieldReader& in);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();

    std::vector<std::string> _keys;
    Handle<Dropdown> _dropdown;
    Subscription _languageChanged;
    bool _started = false;
};

}  // namespace zr
