/*
 * Makes the sample content in memory: a striped banner encoded as PNG, a small configuration text
 * and three news records. Nothing here writes to disk or keeps state, so the functions can be
 * called in any order. The records refer to the picture only by kPictureName, so the caller has to
 * store the image under that name.
 */
#include "apps/zrserver/SampleData.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

// Debian's libstb holds this function but its header does not declare it.
extern "C" unsigned char* stbi_write_png_to_mem(const unsigned char* pixels, int stride_bytes, int x, int y,
                                                int n, int* out_len);

namespace zr::server {
namespace {

constexpr const char* kShopLink = "https://play.google.com/store/apps/details?id=com.zr.shooter";

}  // namespace

std::string SampleData::NewsPicturePng(int width, int height) {
    // At least one pixel each way, which also keeps the divisions by height below valid.
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Dark bands with a lighter stripe: few distinct rows, so the PNG stays small.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        // At height 520 the band runs from 0 to 5, taking red from 30 to 90, and the stripe covers
        // rows 209 to 311.
        int band = y * 6 / height;
        bool stripe = y > height * 2 / 5 && y < height * 3 / 5;
        unsigned char r = stripe ? 230 : static_cast<unsigned char>(30 + band * 12);
        unsigned char g = stripe ? 160 : static_cast<unsigned char>(35 + band * 10);
        unsigned char b = stripe ? 40 : static_cast<unsigned char>(50 + band * 8);
        for (int x = 0; x < width; ++x) {
            auto* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 3];
            p[0] = r;
            p[1] = g;
            p[2] = b;
        }
    }
    int length = 0;
    // Rows are packed without padding, so the stride is width * 3. The encoder returns a malloc'd
    // buffer, which is copied into the string and then freed, or null, which becomes an empty
    // string.
    unsigned char* png = stbi_write_png_to_mem(pixels.data(), width * 3, width, height, 3, &length);
    if (!png) return {};
    std::string bytes(reinterpret_cast<const char*>(png), static_cast<std::size_t>(length));
    std::free(png);
    return bytes;
}

std::string SampleData::MinimalConfigJson() {
    // The raw string is split in two so that the link constant can be spliced in between its
    // quotes.
    return R"({
  "MinVersion": "0.8.0",
  "WebHost": "http://127.0.0.1:8787/",
  "ShopLink": ")" +
           std::string(kShopLink) + R"(",
  "AdsOptions": { "InterTimeOut": 120, "RewardTimeOut": 120 }
}
)";
}

std::vector<NewsRecord> SampleData::News() {
    NewsRecord english;
    english.game = kGame;
    english.lang = 1;
    english.priority = 10;
    english.title = "Season opening";
    english.note = "A new season has begun: fresh rewards in the battle pass and a new map to fight on!";
    english.buttonName = "To the store";  // what the link opens: the game's page in the store
    english.buttonLink = kShopLink;
    english.picture = kPictureName;

    // Starts as a copy, so game, priority, link and picture stay the same as in the English item;
    // only the language and the texts differ.
    NewsRecord russian = english;
    russian.lang = 2;
    russian.title = "Открытие сезона";
    russian.note = "Начался новый сезон: новые награды боевого пропуска и новая карта для сражений!";
    russian.buttonName = "В магазин";

    NewsRecord googlePlay;
    googlePlay.game = kGame;
    // Limited to store 2, without a picture. Its priority stays 0, so it sorts below the English
    // item with 10 when a query matches both.
    googlePlay.store = 2;
    googlePlay.lang = 1;
    googlePlay.title = "Rate us";
    googlePlay.note = "Enjoying the game? Leave us a review on Google Play.";
    googlePlay.buttonName = "Rate";
    googlePlay.buttonLink = kShopLink;
    return {english, russian, googlePlay};
}

}  // namespace zr::server
