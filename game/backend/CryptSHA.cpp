/*
 * Hashes with the project's own Sha256 in Emscripten builds and with OpenSSL elsewhere.
 */
#include "game/backend/CryptSHA.h"

#ifdef __EMSCRIPTEN__
#include "engine/core/Sha256.h"
#else
#include <openssl/evp.h>

#include <cstdio>
#endif

namespace zr {

std::string CryptSHA::GenerateHash(std::string_view text) {
#ifdef __EMSCRIPTEN__
    return Sha256::Hex(text);
#else
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
    std::string hex;
    // Two digits and the terminator. The zero padding keeps the length fixed: byte 10 becomes
    // "0a".
    char pair[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
#endif
}

}  // namespace zr
