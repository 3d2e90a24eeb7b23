// The start-up screen's labels: version with the package's version code, the studio's notice, a
// test-build marker and a debug line.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Label.h"

namespace zr {

class FieldReader;

class StartupView : public Component {
public:
    static constexpr const char* kCopyright = "© 2026 Zolt Games. All rights reserved.";

    void Init();
    // The Android package's version code in decimal, or "N/A" where it cannot be read.
    static std::string GetBundleVersionCode();

    void Deserialize(const FieldReader& in);

private:
    static void ShowLabel(const Handle<Label>& label, bool shown);

    Handle<Label> _versionLabel;
    Handle<Label> _copyrightLabel;
    Handle<Label> _testLabel;
    Handle<Label> _debugLabel;
};

}  // namespace zr
