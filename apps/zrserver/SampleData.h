// What `zrserver init-sample` writes: a stand-in configuration file and a few news items with a
// picture (ASSETS/ServerData/News/sample_news.png, drawn by tools/newsgen), enough to run the
// game against a local server.
#pragma once

#include <string>
#include <vector>

#include "apps/zrserver/NewsStore.h"

namespace zr::server {

class SampleData {
public:
    static constexpr const char* kPictureName = "sample_news";
    static constexpr int kGame = 118;

    // PNG bytes of a plain width × height banner (at least 1 × 1), for when the assets lack the
    // sample picture.
    static std::string NewsPicturePng(int width = 1268, int height = 520);
    // A small configuration file for when the game's own sample is not at hand.
    static std::string MinimalConfigJson();
    // English and Russian items for every store, and one for Google Play only.
    static std::vector<NewsRecord> News();
};

}  // namespace zr::server
