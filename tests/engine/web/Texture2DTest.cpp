// Picture decoding for downloads and the news cache: PNG and JPEG in, PNG out, nothing else.
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <string>
#include <vector>

#include "engine/web/Texture2D.h"
#include "engine/web/WWWForm.h"

namespace zr::test {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// The shade follows the pixel's index, not its row and column. A width of 5 starts the second row
// on a light pixel and gives a checkerboard, while an even width such as 16 gives upright stripes.
// Alpha is 255 throughout.
Texture2D Checker(int w, int h) {
    Texture2D picture(w, h);
    for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
        bool dark = (i / 4) % 2 == 0;
        picture.pixels[i] = picture.pixels[i + 1] = picture.pixels[i + 2] = dark ? 10 : 240;
        picture.pixels[i + 3] = 255;
    }
    return picture;
}

// stb hands over the file in pieces, so the callback appends each one. It is a plain function
// pointer that cannot capture, hence the vector passed through the context argument.
std::vector<std::uint8_t> EncodeJpeg(const Texture2D& picture) {
    std::vector<std::uint8_t> out;
    stbi_write_jpg_to_func(
        [](void* context, void* data, int size) {
            auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
            bytes->insert(bytes->end(), static_cast<std::uint8_t*>(data),
                          static_cast<std::uint8_t*>(data) + size);
        },
        &out, picture.width, picture.height, 4, picture.pixels.data(), 95);
    return out;
}

TEST(Texture2DTest, PngRoundTripsExactly) {
    const Texture2D original = Checker(5, 3);
    Texture2D loaded(1268, 520);  // the picture's own size replaces the one it was made with
    ASSERT_TRUE(loaded.LoadImage(original.EncodeToPNG()));
    EXPECT_EQ(loaded.width, 5);
    EXPECT_EQ(loaded.height, 3);
    // PNG is lossless, so the bytes must match one for one. The JPEG test can compare just the
    // size.
    EXPECT_EQ(loaded.pixels, original.pixels);
}

TEST(Texture2DTest, JpegDecodesToItsSize) {
    Texture2D loaded;
    ASSERT_TRUE(loaded.LoadImage(EncodeJpeg(Checker(16, 8))));
    EXPECT_EQ(loaded.width, 16);
    EXPECT_EQ(loaded.height, 8);
    // Four bytes a pixel, 512 in all, although a JPEG stores no alpha.
    EXPECT_EQ(loaded.pixels.size(), 16u * 8 * 4);
}

TEST(Texture2DTest, RejectsWhatIsNotAWholePngOrJpegAndKeepsThePicture) {
    const auto png = Checker(4, 4).EncodeToPNG();
    const std::vector<std::vector<std::uint8_t>> bad = {
        {},
        Bytes("<html>not found</html>"),
        Bytes("BM6\0\0\0"),                                        // a bitmap: stb could, we do not
        std::vector<std::uint8_t>(png.begin(), png.begin() + 20),  // cut off after the signature
    };
    for (const auto& bytes : bad) {
        // Made anew for each input, so a failed load that had touched the picture would show in
        // the checks below.
        Texture2D picture = Checker(2, 2);
        std::string error;
        EXPECT_FALSE(picture.LoadImage(bytes, &error)) << bytes.size();
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(picture.width, 2);
        EXPECT_EQ(picture.pixels, Checker(2, 2).pixels);
    }
}

TEST(WWWFormTest, EncodesEveryByteOutsideTheUnreservedSet) {
    WWWForm form;
    form.AddField("empty", "");
    form.AddField("text", "Привет-._~!*");
    form.AddField("text", 7);
    // Text is encoded byte by byte as UTF-8: П is D0 9F and becomes %D0%9F. The marks - . _ ~ stay
    // as they are while ! and * are escaped. A repeated name keeps both fields in the order they
    // were added, and an empty value still writes its name and the equals sign.
    EXPECT_EQ(form.Encode(), "empty=&text=%D0%9F%D1%80%D0%B8%D0%B2%D0%B5%D1%82-._~%21%2A&text=7");
}

}  // namespace
}  // namespace zr::test
