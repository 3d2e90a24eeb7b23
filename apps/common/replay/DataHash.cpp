/*
 * Lists the files under a folder, sorts them, and feeds each one's name, size and contents into a
 * single SHA-256, whose hex text is cached per folder. Digest hides which SHA-256 implementation
 * is used, so Compute is the same code on both platforms. Update calls must come in a fixed order,
 * and Hex comes last because it closes the hash.
 */
#include "apps/common/replay/DataHash.h"

#ifdef __EMSCRIPTEN__
#include "engine/core/Sha256.h"
#else
#include <openssl/evp.h>
#endif

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <vector>

namespace zr {
namespace {

#ifdef __EMSCRIPTEN__
// The browser has no OpenSSL: the engine's own SHA-256, with the same pieces in the same order.
class Digest {
public:
    bool ok() const { return true; }
    void Update(const void* data, std::size_t size) { _hash.Update(data, size); }
    std::string Hex() { return _hash.HexDigest(); }

private:
    Sha256 _hash;
};
#else
class Digest {
public:
    Digest() : _context(EVP_MD_CTX_new(), &EVP_MD_CTX_free) {
        // Stays false when the context can't be allocated or started; Compute asks ok() before its
        // first Update.
        _ok = _context && EVP_DigestInit_ex(_context.get(), EVP_sha256(), nullptr) == 1;
    }
    bool ok() const { return _ok; }
    void Update(const void* data, std::size_t size) { EVP_DigestUpdate(_context.get(), data, size); }
    std::string Hex() {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (EVP_DigestFinal_ex(_context.get(), digest, &length) != 1) return {};
        static constexpr char kHex[] = "0123456789abcdef";
        std::string hex;
        for (unsigned int i = 0; i < length; ++i) {
            // High half of the byte first, so 0xAF becomes "af".
            hex += kHex[digest[i] >> 4];
            hex += kHex[digest[i] & 15];
        }
        return hex;
    }

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> _context;
    bool _ok = false;
};
#endif

std::string Compute(const std::filesystem::path& root) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() != ".md")
            files.push_back(it->path().lexically_relative(root));
    if (ec) return {};
    // Directory iteration has no fixed order, so without the sort the same data could hash
    // differently on two machines.
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.generic_string() < b.generic_string(); });
    Digest digest;
    if (!digest.ok()) return {};
    std::vector<char> buffer(1 << 16);
    for (const auto& file : files) {
        const std::string name = file.generic_string();
        const std::uint64_t size = std::filesystem::file_size(root / file, ec);
        if (ec) return {};
        // The extra byte is the string's terminating zero, which marks where the name ends and the
        // size begins.
        digest.Update(name.c_str(), name.size() + 1);
        // The size fixes where the contents end, so bytes moved from the end of one file to the
        // start of the next change the hash.
        digest.Update(&size, sizeof size);
        std::ifstream in(root / file, std::ios::binary);
        // The last read comes up short and ends the loop, but gcount still tells how much arrived:
        // a file of 100000 bytes gives 65536, then 34464.
        while (in) {
            in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            digest.Update(buffer.data(), static_cast<std::size_t>(in.gcount()));
        }
    }
    return digest.Hex();
}

}  // namespace

const std::string& DataHash::Of(const std::filesystem::path& assetsDir) {
    static std::map<std::filesystem::path, std::string> known;
    auto it = known.find(assetsDir);
    // An empty result is cached too, so a folder that failed once is not tried again. Map entries
    // don't move on later insertions, which keeps the returned reference valid.
    if (it == known.end()) it = known.emplace(assetsDir, Compute(assetsDir)).first;
    return it->second;
}

}  // namespace zr
