#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdio>
#include <string>

#include "engine/core/Sha256.h"

namespace zr {
namespace {

std::string OpenSslHex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
    std::string hex;
    char pair[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

TEST(Sha256, GivesTheStandardsDigests) {
    EXPECT_EQ(Sha256::Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256::Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

// The padding changes shape around the block's end: lengths on both sides of 55, 56, 64 and
// several blocks, and bytes above 127 (UTF-8 text), each against OpenSSL.
TEST(Sha256, AgreesWithOpenSslAcrossBlockEdges) {
    for (std::size_t length : {1u, 54u, 55u, 56u, 57u, 63u, 64u, 65u, 119u, 120u, 128u, 1000u}) {
        std::string text;
        for (std::size_t i = 0; i < length; ++i) text += static_cast<char>((i * 131 + 7) % 256);
        EXPECT_EQ(Sha256::Hex(text), OpenSslHex(text)) << length << " bytes";
    }
    EXPECT_EQ(Sha256::Hex("игрок#42"), OpenSslHex("игрок#42"));
}

// The data hash of a replay feeds files in pieces of any size.
TEST(Sha256, GivesTheSameDigestInPiecesOfAnySize) {
    std::string text;
    for (int i = 0; i < 1000; ++i) text += static_cast<char>(i * 7);
    for (std::size_t piece : {1u, 3u, 63u, 64u, 65u, 500u}) {
        Sha256 hash;
        for (std::size_t at = 0; at < text.size(); at += piece)
            hash.Update(std::string_view(text).substr(at, piece));
        EXPECT_EQ(hash.HexDigest(), OpenSslHex(text)) << piece;
    }
}

}  // namespace
}  // namespace zr
