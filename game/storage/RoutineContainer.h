// The persistent routine host: plain objects (start-up steps, helpers, callbacks) run routines
// here so they outlive the scene that started them. Delayed actions wait real time.
#pragma once

#include <functional>
#include <mutex>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace zr {

class RoutineContainer : public Component {
public:
    static RoutineContainer* Instance();

    static RoutineHandle Start(Routine routine);
    static void Stop(const RoutineHandle& handle);
    // Calls `action` once after `seconds` of real time (the time scale does not slow it).
    static RoutineHandle DelayAction(float seconds, std::function<void()> action);
    // The same delayed call run on `component`, so it dies with it; nothing (and a warning) when
    // the component is destroyed, inactive or disabled.
    static std::optional<RoutineHandle> DelayAction(float seconds, std::function<void()> action,
                                                    Component* component);
    static Routine DelayActionRoutine(float seconds, std::function<void()> action);

private:
    static void Init();
    static Handle<RoutineContainer>& Slot();
    static std::mutex _balanceLock;
};

}  // namespace zr
