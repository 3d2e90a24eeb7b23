/*
 * Fetches pictures from the web and converts textures to PNG bytes or base64 text and back. The
 * two string conversions are a pair: what ConvertTextureToString writes, ConvertStringToTexture
 * can read. Failures detected here are logged and reported as a null picture or an empty result.
 */
#include "game/backend/TextureHelper.h"

#include "engine/core/Log.h"
#include "engine/web/WebRequest.h"
#include "game/backend/Base64.h"

namespace zr {

// Both parameters are taken by value so that the routine owns them while it is suspended in the
// wait.
Routine TextureHelper::DownloadTexture(std::string link, TextureCallback callback) {
    auto request = WebRequest::GetTexture(link);
    co_await WebRequest::Wait(request);
    std::shared_ptr<const Texture2D> picture;
    if (request->result() == WebRequestResult::Success) picture = request->texture();
    // Also reached after a successful request that gave no texture; its error text may be empty,
    // hence the fallback message.
    if (!picture) {
        std::string error = request->error().empty() ? "Cannot decode the picture" : request->error();
        Log::Error(error + " " + link);
    }
    request.reset();  // released before the callback, which may start the next download
    if (callback) callback(std::move(picture));
}

std::shared_ptr<Texture2D> TextureHelper::ConvertStringToTexture(std::string_view text, int width,
                                                                 int height) {
    auto bytes = Base64::Decode(text);
    if (!bytes) {
        Log::Error("[TextureHelper::ConvertStringToTexture] The cached picture is not base64 text");
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(width, height);
    std::string error;
    if (!texture->LoadImage(*bytes, &error)) {
        Log::Error("[TextureHelper::ConvertStringToTexture] " + error);
        return nullptr;
    }
    return texture;
}

std::string TextureHelper::ConvertTextureToString(const Texture2D& texture) {
    return Base64::Encode(texture.EncodeToPNG());
}

std::vector<std::uint8_t> TextureHelper::ConvertToPng(const Texture2D& texture, std::uint32_t targetWidth,
                                                      std::uint32_t targetHeight) {
    // Four bytes per pixel: 2 x 2 needs 16. In 32 bits, 65536 x 65536 x 4 would wrap to 0 and pass
    // the test; with both sides within INT32_MAX the product fits in 64 bits.
    const std::uint64_t bytes = std::uint64_t(targetWidth) * targetHeight * 4;
    if (targetWidth > INT32_MAX || targetHeight > INT32_MAX || bytes > texture.pixels.size()) {
        Log::Error("[TextureHelper::ConvertToPng] The texture holds fewer pixels than " +
                   std::to_string(targetWidth) + "x" + std::to_string(targetHeight));
        return {};
    }
    Texture2D sized(static_cast<int>(targetWidth), static_cast<int>(targetHeight));
    // Takes the leading bytes without scaling. Asked for 2 x 2, a 4 x 4 texture gives its first 16
    // bytes, cut into rows of two pixels.
    sized.pixels.assign(texture.pixels.begin(), texture.pixels.begin() + static_cast<std::ptrdiff_t>(bytes));
    return sized.EncodeToPNG();
}

}  // namespace zr
