// Shows the text of one localisation key and follows the language: set at start, set again on
// every language change, unsubscribed when destroyed. Derived views say where the text goes.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace zr {

class FieldReader;

class LocalizedLabel : public Component {
public:
    const std::string& key() const { return _key; }
    // Changes the key; a started view shows the new text at once.
    void SetKey(std::string key);

    void Deserialize(const FieldReader& in);

protected:
    void Start() override;
    void OnDestroy() override;
    virtual void UpdateText(const std::string& text) = 0;

private:
    void Refresh();

    std::string _key;
    Subscription _languageChanged;
    bool _started = false;
};

}  // namespace zr
