// How a window is shown: the data its OnShow receives (any value; each window says which type it
// expects). settingsDefault carries none.
#pragma once

#include <any>

namespace zr {

struct WindowShowSettings {
    std::any windowData;

    WindowShowSettings() = default;
    explicit WindowShowSettings(std::any data) : windowData(std::move(data)) {}

    static const WindowShowSettings& settingsDefault() {
        static const WindowShowSettings empty;
        return empty;
    }
};

}  // namespace zr
