// A bot template's senses and trigger discipline: how far and how wide it sees, how far it hears
// shots, how long it remembers a target it lost sight of, and how its gun pauses between series.
#pragma once

namespace zr {

class FieldReader;

struct BotBehaviourConfig {
    float LookRange = 30;           // metres
    float LookAngle = 120;          // degrees, full width of the field of view
    float ListenRange = 25;         // metres
    float ForgetTargetTime = 5;     // seconds
    float ShotsSeriesInterval = 1;  // seconds of pause after a series
    int ShotsSeriesSize = 5;        // shots before the pause (the pause follows shot size + 1)

    void Deserialize(const FieldReader& in);
};

}  // namespace zr
