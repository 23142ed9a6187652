/*
 * Holds the radio's 4096-byte memory image as one fixed array, which the editor pages read and
 * write through byte indexing, sub-spans and fill. A new image starts with every byte 0xFF.
 * Indexing checks its offset and throws on one outside 0..4095, while span and fill expect the
 * caller to keep offset plus length inside the image. Two images compare equal only when all 4096
 * bytes match.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// The radio's memory image: 4096 bytes, 256 rows of 16. A byte's image
// offset is also its address in the radio's memory.
class RadioImage {
public:
    static constexpr int Size = 4096;
    static constexpr int RowSize = 16;
    static constexpr int Rows = Size / RowSize;

    // 0xFF is also the byte the codecs store for an empty or unset value, so an untouched image
    // reads back as empty fields.
    RadioImage() { bytes_.fill(0xFF); }

    // Goes through std::array::at, so an offset outside 0..4095 throws std::out_of_range; a
    // negative offset becomes a huge size_t and is refused as well.
    std::uint8_t& operator[](int offset) { return bytes_.at(static_cast<std::size_t>(offset)); }
    std::uint8_t operator[](int offset) const { return bytes_.at(static_cast<std::size_t>(offset)); }

    std::uint8_t* data() { return bytes_.data(); }
    const std::uint8_t* data() const { return bytes_.data(); }

    // The range must lie inside the image: offset 4090 with length 6 is the last allowed span.
    std::span<std::uint8_t> span(int offset, int length)
    {
        return std::span<std::uint8_t>(bytes_).subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
    }
    std::span<const std::uint8_t> span(int offset, int length) const
    {
        return std::span<const std::uint8_t>(bytes_).subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
    }

    void fill(int offset, int length, std::uint8_t value)
    {
        for (auto& b : span(offset, length))
            b = value;
    }

    friend bool operator==(const RadioImage&, const RadioImage&) = default;

private:
    std::array<std::uint8_t, Size> bytes_;
};
