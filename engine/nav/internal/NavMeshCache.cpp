/*
 * Stores a built Detour tile on disk and reads it back only if it matches the geometry and
 * settings asked for. HashNavMeshInput turns the build's input into the key, WriteNavCache puts it
 * in a 36-byte header before the tile, and ReadNavCache compares it with the expected one before
 * loading the payload. Writer and reader handle the header field by field, so their order and
 * widths must stay the same.
 */
#include "engine/nav/internal/NavMeshCache.h"

#include <array>
#include <cstring>
#include <fstream>
#include <system_error>

#include <DetourAlloc.h>

namespace zr {

namespace {

constexpr std::array<char, 8> kMagic = {'Z', 'R', 'N', 'A', 'V', 'M', 'S', 'H'};

// Fixed layout, written field by field so padding never reaches the file.
struct Header {
    std::array<char, 8> magic{};
    std::uint32_t version = 0;
    std::uint64_t hash = 0;
    std::uint64_t size = 0;
    std::uint64_t checksum = 0;
};
// Adds up to 36, whereas sizeof(Header) is usually 40, because the 4-byte version is padded to
// align the hash.
constexpr std::size_t kHeaderBytes = 8 + 4 + 8 + 8 + 8;

template <class T>
void Put(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

template <class T>
T Take(const char*& in) {
    T value;
    // Copied rather than cast, since fields may be unaligned: the 8-byte hash starts at offset 12.
    std::memcpy(&value, in, sizeof(T));
    in += sizeof(T);
    return value;
}

struct Hasher {
    std::uint64_t value = 14695981039346656037ull;
    template <class T>
    void Add(const T& v) {
        // Passing the running value as the seed makes separate Adds equal to hashing all their
        // bytes in one go.
        value = Fnv1a64(&v, sizeof(T), value);
    }
};

}  // namespace

// Xors each byte in before multiplying; the product wraps modulo 2^64. Zero bytes of input return
// the seed unchanged.
std::uint64_t Fnv1a64(const void* data, std::size_t size, std::uint64_t seed) {
    auto* bytes = static_cast<const unsigned char*>(data);
    std::uint64_t h = seed;
    for (std::size_t i = 0; i < size; ++i) {
        h ^= bytes[i];
        h *= 1099511628211ull;
    }
    return h;
}

std::uint64_t HashNavMeshInput(const NavMeshGeometry& geometry, const NavMeshSettings& s) {
    Hasher h;
    h.Add(kNavCacheVersion);
    // The counts go in ahead of the elements, so the split between vertices and indices is part of
    // the key. Order counts too: the same triangles listed differently give another hash.
    h.Add(static_cast<std::uint64_t>(geometry.vertices.size()));
    for (auto& v : geometry.vertices) {
        h.Add(v.x);
        h.Add(v.y);
        h.Add(v.z);
    }
    h.Add(static_cast<std::uint64_t>(geometry.indices.size()));
    for (int i : geometry.indices) h.Add(static_cast<std::int32_t>(i));
    // A new build setting must be added here as well, or changing it would still load the mesh
    // built with the old value.
    for (float f : {s.agentRadius, s.agentHeight, s.agentMaxClimb, s.agentMaxSlope, s.cellSize, s.cellHeight,
                    s.regionMinSize, s.regionMergeSize, s.edgeMaxLength, s.edgeMaxError,
                    s.detailSampleDistance, s.detailSampleMaxError})
        h.Add(f);
    h.Add(static_cast<std::int32_t>(s.maxVertsPerPoly));
    return h.value;
}

bool WriteNavCache(const std::filesystem::path& file, std::uint64_t hash, const unsigned char* data,
                   int size) {
    std::string header;
    header.append(kMagic.data(), kMagic.size());
    Put(header, kNavCacheVersion);
    Put(header, hash);
    Put(header, static_cast<std::uint64_t>(size));
    Put(header, Fnv1a64(data, static_cast<std::size_t>(size)));

    std::filesystem::path temp = file;
    temp += ".tmp";
    std::error_code ec;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(header.data(), static_cast<std::streamsize>(header.size()));
        out.write(reinterpret_cast<const char*>(data), size);
        // Closing flushes the last bytes, so a failed write shows in the stream state tested next,
        // as does a failed open. Windows also needs the file closed before it can be renamed.
        out.close();
        // A full disk leaves no cut-off file behind: the cache is built again next time.
        if (!out) {
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) std::filesystem::remove(temp, ec);
    return !ec;
}

bool ReadNavCache(const std::filesystem::path& file, std::uint64_t expectedHash, unsigned char*& data,
                  int& size, std::string& error) {
    // Cleared first and set again only at the very end, so a failed read leaves the caller no
    // buffer to free.
    data = nullptr;
    size = 0;
    // Opened at the end so that tellg gives the file size.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot be opened";
        return false;
    }
    const auto fileSize = static_cast<std::uint64_t>(in.tellg());
    in.seekg(0);
    char raw[kHeaderBytes];
    if (fileSize < kHeaderBytes || !in.read(raw, kHeaderBytes)) {
        error = "truncated header";
        return false;
    }
    const char* p = raw;
    Header h;
    std::memcpy(h.magic.data(), p, h.magic.size());
    p += h.magic.size();
    h.version = Take<std::uint32_t>(p);
    h.hash = Take<std::uint64_t>(p);
    h.size = Take<std::uint64_t>(p);
    h.checksum = Take<std::uint64_t>(p);
    // Ordered so the first mismatch names the cause. The size must match the file exactly (1036
    // bytes hold a payload of 1000) and fit the int it is returned in. `error` has to come in
    // empty, as the test below looks only at the string.
    if (h.magic != kMagic)
        error = "wrong magic";
    else if (h.version != kNavCacheVersion)
        error = "format version " + std::to_string(h.version);
    else if (h.hash != expectedHash)
        error = "made for other geometry";
    else if (h.size == 0 || h.size > 0x7fffffff || h.size != fileSize - kHeaderBytes)
        error = "wrong size";
    if (!error.empty()) return false;

    // Uses Detour's allocator because the buffer is released with dtFree.
    auto* buffer = static_cast<unsigned char*>(dtAlloc(static_cast<std::size_t>(h.size), DT_ALLOC_PERM));
    if (!buffer) {
        error = "out of memory";
        return false;
    }
    // A read that comes up short is reported as a checksum mismatch too.
    if (!in.read(reinterpret_cast<char*>(buffer), static_cast<std::streamsize>(h.size)) ||
        Fnv1a64(buffer, static_cast<std::size_t>(h.size)) != h.checksum) {
        dtFree(buffer);
        error = "checksum mismatch";
        return false;
    }
    data = buffer;
    size = static_cast<int>(h.size);
    return true;
}

}  // namespace zr
