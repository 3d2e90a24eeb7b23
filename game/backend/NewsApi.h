// The backend's news calls. GetNews asks for this game's news in the build's store and the
// player's language; Settings must hold the store, language and game first (a missing one
// throws DalException in the caller, before anything is sent).
#pragma once

#include <memory>

#include "game/backend/BaseServerApi.h"
#include "game/backend/NewsInfo.h"

namespace zr {

class NewsApi : public BaseServerApi {
public:
    // POST "api/News/Get/Alone" with "store", "lang" and "game" as decimal numbers, in that order.
    static std::shared_ptr<IResponseHandler<ListItemResponse<NewsInfo>>> GetNews();
    // The channel list for the player's language ("itemId"); the game does not call it.
    static std::shared_ptr<IResponseHandler<ListItemResponse<NewsInfo>>> GetChannels();
};

}  // namespace zr
