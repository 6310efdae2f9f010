// The stored records' fields: little-endian integers and IEEE floats whatever the host, and a
// reader that takes whole fields only, so a short file never reads past its end and a field it
// does not hold (and every field after it) keeps its value.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

template <typename T>
void PutLE(std::vector<uint8_t>& out, T value) {
    static_assert(sizeof(T) == 4 || sizeof(T) == 8);
    uint64_t bits = 0;
    if constexpr (sizeof(T) == 4) {
        uint32_t b32;
        std::memcpy(&b32, &value, 4);
        bits = b32;
    } else {
        std::memcpy(&bits, &value, 8);
    }
    for (size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

template <typename T>
T GetLE(const uint8_t* p) {
    static_assert(sizeof(T) == 4 || sizeof(T) == 8);
    uint64_t bits = 0;
    for (size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<uint64_t>(p[i]) << (8 * i);
    T value;
    if constexpr (sizeof(T) == 4) {
        const uint32_t b32 = static_cast<uint32_t>(bits);
        std::memcpy(&value, &b32, 4);
    } else {
        std::memcpy(&value, &bits, 8);
    }
    return value;
}

class FieldReader {
public:
    FieldReader(const uint8_t* data, size_t size) : data_(data), left_(size) {}

    template <typename T>
    void Read(T& field) {
        if (const uint8_t* p = Take(sizeof(T))) field = GetLE<T>(p);
    }
    void ReadBytes(void* to, size_t n) {
        if (const uint8_t* p = Take(n)) std::memcpy(to, p, n);
    }

private:
    const uint8_t* Take(size_t n) {
        if (left_ < n) {
            left_ = 0;  // the file ends inside this field: nothing after it is read either
            return nullptr;
        }
        const uint8_t* p = data_;
        data_ += n;
        left_ -= n;
        return p;
    }
    const uint8_t* data_;
    size_t left_;
};
