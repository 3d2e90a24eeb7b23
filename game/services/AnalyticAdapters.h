// The two analytics adapters: the Android forwarder of Google Play and iOS builds, and a fake
// one that only logs.
#pragma once

#include "game/services/IAnalyticAdapter.h"

namespace zr {

class OrvaneAnalyticAdapter : public IAnalyticAdapter {
public:
    void SendEvent(const std::string& name) override;
    void SendEvent(const std::string& name, const AnalyticParameters& values) override;
};

class FakeAnalyticAdapter : public IAnalyticAdapter {
public:
    void SendEvent(const std::string& name) override;
    void SendEvent(const std::string& name, const AnalyticParameters& values) override;
};

}  // namespace zr
