// Pictures for the news: downloading one, and turning it into base64 PNG text for the settings
// store and back.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/web/Texture2D.h"

namespace zr {

class TextureHelper {
public:
    using TextureCallback = std::function<void(std::shared_ptr<const Texture2D>)>;

    // Downloads the picture at `link` and passes it to `callback`; on failure logs the error text,
    // a space and the address, and passes null.
    static Routine DownloadTexture(std::string link, TextureCallback callback);

    // Decodes cached base64 PNG text. The picture starts as width × height and takes the PNG's own
    // size. Null (logged) when the text is not base64 or not a picture.
    static std::shared_ptr<Texture2D> ConvertStringToTexture(std::string_view text, int width, int height);
    // The picture's PNG encoding as base64 text; empty for an empty picture.
    static std::string ConvertTextureToString(const Texture2D& texture);
    // PNG bytes of the texture's pixels read as targetWidth × targetHeight; empty (logged) when
    // the texture holds fewer pixels than that.
    static std::vector<std::uint8_t> ConvertToPng(const Texture2D& texture, std::uint32_t targetWidth,
                                                  std::uint32_t targetHeight);
};

}  // namespace zr
