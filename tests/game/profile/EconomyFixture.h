// Economy tests: a fresh engine and memory profile per test, the shipped game data and weapons,
// a frozen clock, analytics recorded by name, and the store stand-in initialised.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/platform/InAppPurchasing.h"
#include "engine/prefs/Prefs.h"
#include "game/services/AnalyticEventManager.h"
#include "game/services/IAnalyticAdapter.h"
#include "tests/support/TestEngine.h"

namespace zr::test {

class RecordingAnalytics : public IAnalyticAdapter {
public:
    explicit RecordingAnalytics(std::vector<std::string>& names) : _names(names) {}
    void SendEvent(const std::string& name) override { _names.push_back(name); }
    void SendEvent(const std::string& name, const AnalyticParameters& values) override {
        std::string line = name;
        for (const auto& [key, value] : values) line += " " + key + "=" + value;
        _names.push_back(line);
    }

private:
    std::vector<std::string>& _names;
};

class EconomyTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Clock::Set(DateTime::From(2026, 3, 14, 12, 0, 0));
        AnalyticEventManager::SetAdapter(std::make_unique<RecordingAnalytics>(analytics));
    }
    void InitializeStore() {
        InAppPurchasing::Instance().Initialize();
        Tick();
    }
    static int StoredInt(const std::string& key) { return Prefs::GetInt(key, -12345); }

    std::vector<std::string> analytics;
};

}  // namespace zr::test
