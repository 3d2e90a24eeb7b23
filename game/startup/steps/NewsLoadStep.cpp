#include "game/startup/steps/NewsLoadStep.h"

#include "engine/core/Log.h"
#include "game/backend/NewsApi.h"
#include "game/backend/NewsLoadHelper.h"
#include "game/config/ConfigWeb.h"
#include "game/storage/RoutineContainer.h"

namespace zr {

Routine NewsLoadStep::Act() {
    NewsLoadHelper::NewsStorage().InitOffline(nullptr);
    if (ConfigWeb::IsLoaded()) {
        // One typo in the configuration (a blank WebHost) must not lock every player out: the
        // client refuses the call, and this run goes on without news.
        try {
            // The answer may come after the main menu has loaded; the routine host outlives this scene.
            NewsApi::GetNews()->Subscribe([](const ListItemResponse<NewsInfo>& response) {
                RoutineContainer::Start(NewsLoadHelper::Init(response.Items));
            });
        } catch (const DalException& e) {
            Log::Warning(std::string("[NewsLoadStep::Act] No news this run: ") + e.what());
        }
    } else {
        Log::Info("[NewsLoadStep::Act] Config is not loaded");
    }
    EndStep();
    co_return;
}

}  // namespace zr
