// A choice among a list of options: `value` is the chosen index, shown in the caption label
// (and image) when set. A click opens or closes the list; the client draws the list and picks
// with SetValue.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace zr {

class Image;
class Label;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::string image;  // sprite name, may be empty
    };

    Event<int> onValueChanged;

    const std::vector<OptionData>& options() const { return _options; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();

    int value() const { return _value; }
    // Clamped to the options; raises onValueChanged when the index changes.
    void SetValue(int index) { Set(index, true); }
    void SetValueWithoutNotify(int index) { Set(index, false); }
    // Shows the chosen option in the caption.
    void RefreshShownValue();

    Handle<Label> captionText;
    Handle<Image> captionImage;

    bool isExpanded() const { return _expanded; }
    void Show();
    void Hide() { _expanded = false; }

    void OnPointerClick(PointerEventData& data) override;

    void Deserialize(const FieldReader& in);

private:
    void Set(int index, bool notify);

    std::vector<OptionData> _options;
    int _value = 0;
    bool _expanded = false;
};

}  // namespace zr
