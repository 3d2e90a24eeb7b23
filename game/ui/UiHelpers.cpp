/*
 * Hands a link to the platform only when it starts with one of two lower-case prefixes; the
 * comparison is case-sensitive, so an upper-case scheme is refused.
 */
#include "game/ui/UiHelpers.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace zr {

bool OpenWebLink(const std::string& link, const std::string& who) {
    if (!link.starts_with("https://") && !link.starts_with("http://")) {
        Log::Warning("[" + who + "] Not a web link, not opened: " + link);
        return false;
    }
    Application::OpenURL(link);
    return true;
}

}  // namespace zr
