// The recording seam: wraps a driver so that everything it reports is rounded to raw events
// (InputEvent), handed to a listener, and passed on to the input system as rounded. The game
// then sees exactly what a recording keeps, whether or not anyone writes it down, so a match
// played through the seam replays exactly.
#pragma once

#include <functional>
#include <memory>

#include "engine/input/InputDriver.h"
#include "engine/input/InputEvent.h"

namespace zr {

class InputRecorder : public InputDriver {
public:
    using Listener = std::function<void(const InputEvent&)>;

    // `listener` may be empty (the rounding alone).
    InputRecorder(std::shared_ptr<InputDriver> source, Listener listener);

    void Feed(InputSink& sink) override;
    InputDriver& source() { return *_source; }

private:
    std::shared_ptr<InputDriver> _source;
    Listener _listener;
};

}  // namespace zr
