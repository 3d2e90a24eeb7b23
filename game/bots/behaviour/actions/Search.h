// Searches for a target out of sight: the bot walks to where it last knew the target to be
// (seen, heard or told by a team mate) and stops _stopDistance metres short, going again when
// it learns of a new place. It never reads where the target really is.
#pragma once

#include "game/bots/behaviour/BotAction.h"

namespace zr {

class Search : public BotAction {
public:
    void UpdateInner() override;
    // Fields: those of every action and "_stopDistance" (metres).
    void Deserialize(const FieldReader& in) override;

private:
    float _stopDistance = 1.5f;
};

}  // namespace zr
