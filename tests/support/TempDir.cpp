/*
 * Creates a uniquely named folder with mkdtemp and deletes it on destruction.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <string>

namespace zr::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zrtest-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) _path = made;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing here.
    if (!_path.empty()) std::filesystem::remove_all(_path, ec);
}

}  // namespace zr::test
