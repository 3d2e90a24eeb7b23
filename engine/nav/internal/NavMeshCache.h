// The navigation mesh cache file: a fixed header (magic, format version, geometry hash, payload
// size and checksum) followed by the Detour tile. Nothing in a file is used before it checks out.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/nav/NavMeshGeometry.h"
#include "engine/nav/NavMeshSettings.h"

namespace zr {

// Bumped whenever the build or the file layout changes, so old caches are rebuilt.
inline constexpr std::uint32_t kNavCacheVersion = 1;

std::uint64_t HashNavMeshInput(const NavMeshGeometry& geometry, const NavMeshSettings& settings);
std::uint64_t Fnv1a64(const void* data, std::size_t size, std::uint64_t seed = 14695981039346656037ull);

// Writes through a temporary file and a rename, so a crash never leaves half a cache behind.
bool WriteNavCache(const std::filesystem::path& file, std::uint64_t hash, const unsigned char* data,
                   int size);
// Reads and checks a cache file; the payload is dtAlloc'd and handed to the caller.
bool ReadNavCache(const std::filesystem::path& file, std::uint64_t expectedHash, unsigned char*& data,
                  int& size, std::string& error);

}  // namespace zr
