// Fuzz target of the replay reader: any bytes are refused with a reason or read as a match, and
// a match read writes out to bytes that read back as the same match. An input whose first byte
// is odd is the rest taken as the body of a file with a true head and checksum, so the fuzzer
// reaches the reading of the fields and not only the checksum.
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "apps/common/replay/ReplayFile.h"

namespace {

void PutU32(std::vector<unsigned char>& out, unsigned long value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// "ZRREPLAY", the version, the body's size and CRC-32, the packed size, the packed body.
std::vector<unsigned char> WithHead(const std::uint8_t* body, std::size_t size) {
    uLongf packedSize = compressBound(static_cast<uLong>(size));
    std::vector<unsigned char> packed(packedSize);
    compress2(packed.data(), &packedSize, body, static_cast<uLong>(size), 1);
    const std::string magic = "ZRREPLAY";
    std::vector<unsigned char> file(magic.begin(), magic.end());
    file.push_back(static_cast<unsigned char>(zr::MatchReplay::kFormatVersion));
    file.push_back(0);
    PutU32(file, size);
    PutU32(file, crc32(0L, body, static_cast<uInt>(size)));
    PutU32(file, packedSize);
    file.insert(file.end(), packed.begin(), packed.begin() + static_cast<long>(packedSize));
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<unsigned char> bytes = size > 0 && (data[0] & 1)
                                                 ? WithHead(data + 1, size - 1)
                                                 : std::vector<unsigned char>(data, data + size);
    std::string error;
    const auto replay = zr::ReplayFile::Decode(bytes, error);
    if (!replay) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    const auto again = zr::ReplayFile::Decode(zr::ReplayFile::Encode(*replay), error);
    if (!again || !(*again == *replay)) std::abort();
    return 0;
}
