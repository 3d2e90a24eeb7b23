/*
 * Checks WebAddress::Join against a table of bases and paths: slashes on both sides of the seam
 * collapse into one, an empty path still leaves a trailing slash, and an empty base returns the
 * path bare.
 */
#include <gtest/gtest.h>

#include "engine/web/WebAddress.h"

namespace zr {
namespace {

TEST(WebAddress, JoinsTheBaseAndThePathWithExactlyOneSlash) {
    struct Case {
        const char *base, *path, *joined;
    };
    for (const Case& c :
         {Case{"http://h:1", "api/x", "http://h:1/api/x"}, Case{"http://h:1/", "api/x", "http://h:1/api/x"},
          Case{"http://h:1//", "/api/x", "http://h:1/api/x"},
          Case{"http://h:1/root", "/f.json", "http://h:1/root/f.json"}, Case{"http://h:1", "", "http://h:1/"},
          Case{"", "api/x", "api/x"}})
        EXPECT_EQ(WebAddress::Join(c.base, c.path), c.joined) << c.base << " + " << c.path;
}

}  // namespace
}  // namespace zr
