// The match's standing under the clock: in a free-for-all the player's kills and score against
// the kills leader's, in a team match the two sides' scores, and the kill goal; missions show
// nothing here (their objective has its own display). Texts change only when the figures do.
// While the phone's controls are being placed their hint and "done" take that place, and the
// standing steps aside.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zr {

class FieldReader;
class Label;
class WindowMobileButtonSettings;

class ScoreDisplay : public Component {
public:
    static constexpr float RefreshEvery = 0.25f;  // seconds

    // What the three lines say now (for the HUD and tests).
    struct Lines {
        std::string own, other, goal;
    };
    static Lines Current();

    // Fields: "_own" (the player's line, or side against side), "_other" (the leader's; empty in
    // a team match), "_goal" (Labels by path).
    void Deserialize(const FieldReader& in);

protected:
    void Start() override;
    void Update() override;

private:
    Handle<Label> _own, _other, _goal;
    Handle<WindowMobileButtonSettings> _placing;
    Lines _lines;
    bool _shown = true;
    float _sinceRefresh = RefreshEvery;
};

}  // namespace zr
