/*
 * Builds the two news requests from the current settings and sends them through the shared server
 * call. Both return a handler that completes later with a list of news items.
 */
#include "game/backend/NewsApi.h"

#include <string>

#include "game/backend/RoutePath.h"

namespace zr {

std::shared_ptr<IResponseHandler<ListItemResponse<NewsInfo>>> NewsApi::GetNews() {
    SimpleRequest request{std::string(RoutePath::News::Info)};
    request.CustomValues.emplace_back("store", std::to_string(static_cast<int>(Settings::MyStore())));
    request.CustomValues.emplace_back("lang", std::to_string(static_cast<int>(Settings::MyLanguage())));
    request.CustomValues.emplace_back("game", std::to_string(static_cast<int>(Settings::MyGameType())));
    // With no standard fields selected, BuildFields sends just the three values added above.
    request.Params = kNoParams;
    return CallServerAsync<SimpleRequest, ListItemResponse<NewsInfo>>(request);
}

// Here "itemId" carries the language number, so German is sent as 3.
std::shared_ptr<IResponseHandler<ListItemResponse<NewsInfo>>> NewsApi::GetChannels() {
    return ItemOperation<int, ListItemResponse<NewsInfo>>(
        static_cast<int>(Settings::MyLanguage()), std::string(RoutePath::News::InfoChannel), kNoParams);
}

}  // namespace zr
