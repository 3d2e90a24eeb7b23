// The JSON the game reads: the response envelope {"error": N, ...} and the news list
// {"error": 0, "Items": [NewsInfo, ...]} with NewsInfo's member names as the client spells them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "apps/zrserver/NewsStore.h"
#include "apps/zrserver/ServerErrorCodes.h"

namespace zr::server {

// {"error": code}; with `withItems` also an empty "Items" list, so a list reader finds one.
std::string ErrorEnvelope(ServerErrorCode code, bool withItems = false);

// The ListItemResponse<NewsInfo> of `records`. Picture links are `pictureBase` joined with
// "pictures/<name>.png".
std::string NewsListEnvelope(const std::vector<NewsRecord>& records, std::string_view pictureBase);

}  // namespace zr::server
