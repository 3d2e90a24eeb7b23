// A source of input: the client's window events, a scripted test or the autopilot. The input
// system asks every driver once per frame, in the input phase, to report what happened since.
#pragma once

#include "engine/input/InputSink.h"

namespace zr {

class InputDriver {
public:
    virtual ~InputDriver() = default;
    virtual void Feed(InputSink& sink) = 0;
};

}  // namespace zr
