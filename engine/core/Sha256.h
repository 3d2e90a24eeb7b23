// SHA-256 without a crypto library, for the browser build, which has no OpenSSL: the digest of
// a text as 64 lowercase hexadecimal digits (FIPS 180-4). Native builds hash with OpenSSL; the
// tests hold this one to OpenSSL's answers.
#pragma once

#include <string>
#include <string_view>

namespace zr {

class Sha256 {
public:
    static std::string Hex(std::string_view data);
};

}  // namespace zr
