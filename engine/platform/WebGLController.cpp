/*
 * Passes named requests to an installed page script and keeps the page's answer about the device
 * in one shared state. Requests return nothing: IsMobileDevice stays false until the callback has
 * delivered a 1.
 */
#include "engine/platform/WebGLController.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"

namespace zr {
namespace {

struct ControllerState {
    bool isMobileDevice = false;
    PortalPageScript page;
};

ControllerState& State() {
    static ControllerState* state = [] {
        auto* s = new ControllerState();
        // Drops the page script together with the stored answer.
        StaticState::Register([] { State() = ControllerState(); });
        return s;
    }();
    return *state;
}

void CallPage(const std::string& function) {
    if (State().page) State().page(function);
}

}  // namespace

bool WebGLController::IsMobileDevice() {
    return State().isMobileDevice;
}
void WebGLController::Init() {
    CallPage("Init");
}
void WebGLController::WC_IsMobileDevice() {
    CallPage("WC_IsMobileDevice");
}

void WebGLController::IsMobileDevice_Callback(int result) {
    Log::Info("[WebGLController::IsMobileDevice_Callback] result:" + std::to_string(result));
    // Only 1 means mobile; 0, 2 or -1 stores false, even over an earlier true.
    State().isMobileDevice = result == 1;
}

void WebGLController::SetPageScript(PortalPageScript script) {
    State().page = std::move(script);
}
bool WebGLController::HasPageScript() {
    return static_cast<bool>(State().page);
}

}  // namespace zr
