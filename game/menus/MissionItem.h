// One mission of a map in the mission window: its number, its state's colours and lock mark. A
// tap starts it, in its valiant (harder) variant when that is what the state offers.
#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace zr {

class Button;
class FieldReader;
class Image;
class Label;

enum class MissionItemState { None = 0, Lock = 1, Available = 2, ValiantModeLock = 3, ValiantModeAvailable = 4 };

struct MissionItemColors {
    glm::vec4 Icon{1.0f};
    glm::vec4 Text{1.0f};
};

class MissionItem : public Component {
public:
    // A mission is open when it is the first, all missions are bought or the one before is
    // completed; a completed one can be replayed only as valiant, valiant only once completed.
    static MissionItemState GetState(int missionIndex, const std::vector<int>& completedMissions,
                                     bool allMissionsBought, bool valiantView);

    void Init(const MissionItemColors& colors, MissionItemState state, int mapIndex, int missionIndex);
    // Starts the mission unless it is locked.
    void OnClick();
    MissionItemState state() const { return _state; }

    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;

private:
    Handle<Button> _button;
    Handle<Image> _tile;
    Handle<GameObject> _lockMark;
    Handle<Label> _number;
    Handle<Label> _description;
    MissionItemState _state = MissionItemState::None;
    int _mapIndex = 0;
    int _missionIndex = 0;
    Subscription _tap;
};

}  // namespace zr
