/*
 * Converts pictures between PNG or JPEG bytes and RGBA pixels with stb. LoadImage goes from cheap
 * checks to costly ones: signature, byte count, the size in the header, then the full decoding.
 * The members change only after all of these succeed, which keeps the old picture intact when one
 * fails.
 */
#include "engine/web/Texture2D.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace zr {
namespace {

// Only the two formats servers send us reach stb; its rarer decoders stay out of reach of the
// network.
bool IsPngOrJpeg(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    static constexpr std::uint8_t jpeg[] = {0xFF, 0xD8, 0xFF};
    auto startsWith = [&](const std::uint8_t* magic, std::size_t size) {
        return bytes.size() >= size && std::memcmp(bytes.data(), magic, size) == 0;
    };
    return startsWith(png, sizeof png) || startsWith(jpeg, sizeof jpeg);
}

bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

// Called by stb's PNG writer, possibly several times with successive pieces, so it appends.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    auto* begin = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), begin, begin + size);
}

}  // namespace

// The pixel count uses the clamped members, which are declared, and so initialised, before pixels.
Texture2D::Texture2D(int w, int h)
    : width(std::max(w, 0)), height(std::max(h, 0)), pixels(std::size_t(width) * height * 4, 0) {}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes, std::string* error) {
    if (!IsPngOrJpeg(bytes)) return Fail(error, "Not a PNG or JPEG picture");
    // stb takes the length as an int.
    if (bytes.size() > std::size_t(INT32_MAX)) return Fail(error, "Picture too large");
    const int size = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    // Reads only the header, so the size limit applies before memory for the pixels is allocated.
    if (!stbi_info_from_memory(bytes.data(), size, &w, &h, &channels))
        return Fail(error, std::string("Cannot decode the picture: ") + stbi_failure_reason());
    // Multiplied in 64 bits, since 65536 × 65536 would overflow an int. 8192 × 2048 equals the
    // limit exactly and passes.
    if (std::int64_t(w) * h > kMaxPixels) return Fail(error, "Picture too large");
    // The 4 asks for RGBA whatever the file holds; channels receives the file's own count.
    std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(bytes.data(), size, &w, &h, &channels, 4), stbi_image_free);
    if (!decoded) return Fail(error, std::string("Cannot decode the picture: ") + stbi_failure_reason());
    width = w;
    height = h;
    pixels.assign(decoded.get(), decoded.get() + std::size_t(w) * h * 4);
    return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<std::uint8_t> out;
    // The fields are public and may disagree; this keeps the writer from reading past the end of
    // pixels.
    if (width <= 0 || height <= 0 || pixels.size() < std::size_t(width) * height * 4) return out;
    stbi_write_png_to_func(AppendBytes, &out, width, height, 4, pixels.data(), width * 4);
    return out;
}

}  // namespace zr
