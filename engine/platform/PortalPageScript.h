// The page script of a web build as the portal SDK stand-ins see it: each SDK hands it the name
// of the script function it calls ("ShowInter", "Init", ...), and the page answers later through
// the SDK's callbacks. Phone and desktop builds have no page; a test installs one to play it.
#pragma once

#include <functional>
#include <string>

namespace zr {

using PortalPageScript = std::function<void(const std::string& function)>;

}  // namespace zr
