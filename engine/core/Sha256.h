// SHA-256 without a crypto library, for the browser build, which has no OpenSSL: the digest of
// bytes given at once or in pieces, as 64 lowercase hexadecimal digits (FIPS 180-4). Native
// builds hash with OpenSSL; the tests hold this one to OpenSSL's answers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zr {

class Sha256 {
public:
    static std::string Hex(std::string_view data);

    void Update(const void* data, std::size_t size);
    void Update(std::string_view data) { Update(data.data(), data.size()); }
    // The digest of everything given; the hash is spent after it.
    std::string HexDigest();

private:
    std::array<std::uint32_t, 8> _state = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                           0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::array<unsigned char, 64> _block{};
    std::size_t _inBlock = 0;
    std::uint64_t _total = 0;
};

}  // namespace zr
