// Ends the application through the platform.
#pragma once

namespace zr {

class ApplicationHelper {
public:
    static void Quit();
};

}  // namespace zr
