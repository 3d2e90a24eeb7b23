/*
 * Keeps the chosen index inside the option list and the caption in step with it. SetValue and
 * SetOptions go through Set, which clamps the index, refreshes the caption on a change and raises
 * the event if asked. Loading and clearing write the index directly and raise nothing.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace zr {

void Dropdown::SetOptions(std::vector<OptionData> options) {
    _options = std::move(options);
    Set(_value, false);
    // Set returns early when the index is unchanged, yet the text at that index may be new.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& text : texts) _options.push_back({text, {}});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    _options.clear();
    _value = 0;
    RefreshShownValue();
}

void Dropdown::Set(int index, bool notify) {
    // An empty list is handled apart because std::clamp needs low <= high. Index 7 of 3 options
    // becomes 2.
    int clamped = _options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(_options.size()) - 1);
    if (clamped == _value) return;
    _value = clamped;
    RefreshShownValue();
    if (notify) onValueChanged.Raise(_value);
}

void Dropdown::RefreshShownValue() {
    const OptionData* shown = _options.empty() ? nullptr : &_options[static_cast<std::size_t>(_value)];
    if (Label* label = captionText.Get()) label->SetText(shown ? shown->text : std::string());
    if (Image* image = captionImage.Get()) image->SetSprite(shown ? shown->image : std::string());
}

void Dropdown::Show() {
    if (IsInteractable()) _expanded = true;
}

void Dropdown::OnPointerClick(PointerEventData& data) {
    if (data.button != 0) return;
    // Show checks IsInteractable but Hide does not, so an open list can still be closed.
    if (_expanded) Hide();
    else Show();
}

void Dropdown::Deserialize(const FieldReader& in) {
    ReadSelectable(in);
    std::vector<std::string> texts;
    if (in.Read("options", texts)) {
        _options.clear();
        for (auto& text : texts) _options.push_back({text, {}});
    }
    in.Read("value", _value);
    // Clamped after the options are read, since they set the range.
    _value = _options.empty() ? 0 : std::clamp(_value, 0, static_cast<int>(_options.size()) - 1);
    in.Ref("captionText", captionText);
    in.Ref("captionImage", captionImage);
}

}  // namespace zr
