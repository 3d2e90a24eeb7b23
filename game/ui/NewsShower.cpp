#include "game/ui/NewsShower.h"

#include "game/backend/NewsLoadHelper.h"
#include "game/ui/NewsWindow.h"

namespace zr {

void NewsShower::Start() {
    NewsLoadHelper::SetWindowOpener(&NewsWindow::Show);
    NewsLoadHelper::Show();
}

void NewsShower::OnDestroy() {
    // Leaving the menu: news that become ready later wait for the next visit.
    NewsLoadHelper::SetWindowOpener(nullptr);
}

}  // namespace zr
