// Little helpers of the replay format: whole numbers as variable-length bytes (zig-zag for
// signed ones), floats and doubles by their bits, strings with their length first. The reader
// never reads past its end: a short or broken stream sets `failed` and reads zeros from then on.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace zr::replay {

class ByteWriter {
public:
    void Unsigned(std::uint64_t value) {
        while (value >= 0x80) {
            _bytes.push_back(static_cast<unsigned char>(value | 0x80));
            value >>= 7;
        }
        _bytes.push_back(static_cast<unsigned char>(value));
    }
    void Signed(std::int64_t value) {
        Unsigned((static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63));
    }
    void Bool(bool value) { _bytes.push_back(value ? 1 : 0); }
    void Float(float value) {
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        Fixed(bits, 4);
    }
    void Double(double value) {
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        Fixed(bits, 8);
    }
    void String(std::string_view text) {
        Unsigned(text.size());
        _bytes.insert(_bytes.end(), text.begin(), text.end());
    }
    const std::vector<unsigned char>& bytes() const { return _bytes; }

private:
    void Fixed(std::uint64_t bits, int count) {
        for (int i = 0; i < count; ++i) _bytes.push_back(static_cast<unsigned char>(bits >> (8 * i)));
    }

    std::vector<unsigned char> _bytes;
};

class ByteReader {
public:
    ByteReader(const unsigned char* data, std::size_t size) : _data(data), _size(size) {}

    std::uint64_t Unsigned() {
        std::uint64_t value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (!Has(1)) return 0;
            const unsigned char byte = _data[_at++];
            value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
            if (!(byte & 0x80)) return value;
        }
        failed = true;  // more than ten bytes: no number of ours
        return 0;
    }
    std::int64_t Signed() {
        const std::uint64_t raw = Unsigned();
        return static_cast<std::int64_t>(raw >> 1) ^ -static_cast<std::int64_t>(raw & 1);
    }
    // A whole number that must lie in [min, max]; outside it the stream is broken.
    std::int64_t Ranged(std::int64_t min, std::int64_t max) {
        const std::int64_t value = Signed();
        if (value < min || value > max) failed = true;
        return failed ? min : value;
    }
    // A count of things each taking at least one more byte: never more than the bytes left.
    std::size_t Count() {
        const std::uint64_t value = Unsigned();
        if (value > _size - _at) failed = true;
        return failed ? 0 : static_cast<std::size_t>(value);
    }
    bool Bool() {
        if (!Has(1)) return false;
        const unsigned char byte = _data[_at++];
        if (byte > 1) failed = true;
        return byte == 1;
    }
    float Float() {
        const std::uint32_t bits = static_cast<std::uint32_t>(Fixed(4));
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    double Double() {
        const std::uint64_t bits = Fixed(8);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    std::string String() {
        const std::size_t length = Count();
        if (failed) return {};
        std::string text(reinterpret_cast<const char*>(_data + _at), length);
        _at += length;
        return text;
    }
    bool atEnd() const { return _at == _size; }

    bool failed = false;

private:
    bool Has(std::size_t count) {
        if (failed || _size - _at < count) failed = true;
        return !failed;
    }
    std::uint64_t Fixed(int count) {
        if (!Has(static_cast<std::size_t>(count))) return 0;
        std::uint64_t bits = 0;
        for (int i = 0; i < count; ++i) bits |= static_cast<std::uint64_t>(_data[_at++]) << (8 * i);
        return bits;
    }

    const unsigned char* _data;
    std::size_t _size;
    std::size_t _at = 0;
};

}  // namespace zr::replay
