// The small reward preview on the main menu's daily-reward button: the icon and count of one
// day, hidden once that day is claimed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zr {

class FieldReader;
class Image;
class Label;

class DailyRewardSlotUI : public Component {
public:
    void Fill(int dayIndex);

    void Deserialize(const FieldReader& in);

private:
    Handle<Label> _countText;
    Handle<Image> _icon;
};

}  // namespace zr
