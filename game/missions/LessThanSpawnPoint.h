// A mission's reinforcement point: once, when fewer bots than its threshold are alive after the
// first wave, it asks for its bot. A threshold of 1 fires when the last living bot dies; one of 0
// never fires.
#pragma once

#include "engine/core/Event.h"
#include "game/missions/MissionSpawnPoint.h"

namespace zr {

class LessThanSpawnPoint : public MissionSpawnPoint {
public:
    // Subscribes to the count of living bots.
    void Init(MissionSpawnPointsManager& pointsManager, BotsEvents& botsEvents) override;
    void OnAliveCounterChanged(int value, bool onStart);
    bool isDone() const { return _done; }
    int threshold() const { return _threshold; }
    void SetThreshold(int threshold) { _threshold = threshold; }

    // Fields as the base's and "_threshold".
    void Deserialize(const FieldReader& in);

private:
    int _threshold = 0;
    bool _done = false;
    Subscription _aliveChanged;
};

}  // namespace zr
