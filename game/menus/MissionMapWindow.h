// Choosing the map whose missions to play: one button per map this build ships.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/ui/BaseWindow.h"

namespace zr {

class Button;
class FieldReader;

class MissionMapWindow : public BaseWindow {
public:
    // Shows the missions of that map.
    void OnMapSelect(int mapIndex);

    void Deserialize(const FieldReader& in);

protected:
    void OnCreate() override;

private:
    std::vector<Handle<Button>> _mapButtons;  // by map index
    std::vector<Subscription> _taps;
};

}  // namespace zr
