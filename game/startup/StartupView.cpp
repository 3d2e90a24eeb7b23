/*
 * Init fills the start-up labels in one pass and passes over those that are not set. The version
 * code is read through Java calls, and a failure there costs only a warning and a placeholder, so
 * start-up goes on.
 */
#include "game/startup/StartupView.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "game/startup/StartupBuild.h"

namespace zr {

void StartupView::Init() {
    // Version 1.4.2 with code 57 reads "1.4.2_57", or "1.4.2_N/A" when the code cannot be read.
    if (_versionLabel) _versionLabel->SetText(Application::version() + "_" + GetBundleVersionCode());
    if (_copyrightLabel) _copyrightLabel->SetText(kCopyright);
    ShowLabel(_testLabel, StartupBuild::IsTest());
    // The debug line is hidden in every build, test builds included.
    ShowLabel(_debugLabel, false);
}

void StartupView::ShowLabel(const Handle<Label>& label, bool shown) {
    if (label) label->gameObject().SetActive(shown);
}

std::string StartupView::GetBundleVersionCode() {
    try {
        // Goes from the current activity to its package manager and looks up the activity's own
        // package; flag 0 asks for the basic fields only, and versionCode is among them.
        AndroidJavaClass player("com.zolt.engine.EnginePlayer");
        auto activity = player.GetStatic<AndroidJavaObject>("currentActivity");
        auto packageManager = activity.Call<AndroidJavaObject>("getPackageManager");
        auto packageName = activity.Call<std::string>("getPackageName");
        auto packageInfo = packageManager.Call<AndroidJavaObject>("getPackageInfo", packageName, 0);
        return std::to_string(packageInfo.Get<int>("versionCode"));
    } catch (const std::exception& e) {
        Log::Warning(std::string("Failed to get bundleVersionCode: ") + e.what());
        return "N/A";
    }
}

void StartupView::Deserialize(const FieldReader& in) {
    in.Ref("_versionLabel", _versionLabel);
    in.Ref("_copyrightLabel", _copyrightLabel);
    in.Ref("_testLabel", _testLabel);
    in.Ref("_debugLabel", _debugLabel);
}

}  // namespace zr
