/*
 * Forwards analytics events to the Android library's sender, or writes them to the log in the fake
 * adapter.
 */
#include "game/services/AnalyticAdapters.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/services/OrvaneAnalytic.h"

namespace zr {

void OrvaneAnalyticAdapter::SendEvent(const std::string& name) { OrvaneAnalytic::SendEvent(name); }

void OrvaneAnalyticAdapter::SendEvent(const std::string& name, const AnalyticParameters& values) {
    OrvaneAnalytic::SendEvent(name, values);
}

void FakeAnalyticAdapter::SendEvent(const std::string& name) {
    Log::Info("[FakeAnalyticAdapter:SendVoid] Send:" + name);
}

void FakeAnalyticAdapter::SendEvent(const std::string& name, const AnalyticParameters& values) {
    // The ordered variant keeps keys in insertion order, where plain json would sort them.
    // BuyWeapon with Id 7 logs value:{"Id":"7"}, and a repeated key keeps its last value.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) object[key] = value;
    Log::Info("[FakeAnalyticAdapter:SendInt] Send:" + name + " value:" + object.dump());
}

}  // namespace zr
