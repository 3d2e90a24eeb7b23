/*
 * Fills a bot's senses and firing rhythm from data, each value under a field named exactly like
 * its member.
 */
#include "game/bots/behaviour/BotBehaviourConfig.h"

#include "engine/assets/FieldReader.h"

namespace zr {

void BotBehaviourConfig::Deserialize(const FieldReader& in) {
    in.Read("LookRange", LookRange);
    in.Read("LookAngle", LookAngle);
    in.Read("ListenRange", ListenRange);
    in.Read("ForgetTargetTime", ForgetTargetTime);
    in.Read("ShotsSeriesInterval", ShotsSeriesInterval);
    in.Read("ShotsSeriesSize", ShotsSeriesSize);
}

}  // namespace zr
