// The makers' Android advertising and analytics library as a headless player meets it: every
// advertisement is ready, and each one shown is watched to the end (or, with `watched` false,
// closed early), answered on the next frame as the library answers later on a phone. Analytics
// events are taken and dropped; no privacy options are required.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zr {

class FakeJavaRuntime;
struct JavaObjectData;

class AndroidAdsStandIn {
public:
    explicit AndroidAdsStandIn(bool watched);
    // Installs it as the Java side of the process.
    void Install();
    // Answers the advertisements shown since the last call.
    void Answer();
    int shown() const { return _shown; }

private:
    void OnShow(const std::string& javaClass, const std::shared_ptr<JavaObjectData>& listener);

    bool _watched;
    std::shared_ptr<FakeJavaRuntime> _java;
    std::vector<std::pair<std::shared_ptr<JavaObjectData>, std::string>> _pending;
    int _shown = 0;
};

}  // namespace zr
