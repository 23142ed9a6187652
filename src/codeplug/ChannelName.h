#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <span>

// Channel names are stored in the radio as GBK (code page 936) bytes: one
// byte per ASCII character, two per Chinese character, at most 8 bytes,
// padded with 0xFF.
using ChannelNameBytes = std::array<std::uint8_t, 8>;

struct ChannelNameEncoding {
    ChannelNameBytes bytes{};
    // Characters GBK cannot represent. They are left out of the bytes, never
    // replaced by "?". An editor should refuse such a name when it is typed
    // (see unrepresentableNameCharacters) so that nothing is lost here.
    QString unrepresentable;
    // True when the name did not fit in 8 bytes and was cut (always between
    // characters, never inside a double-byte one).
    bool truncated = false;
};

ChannelNameEncoding encodeChannelName(const QString& name);

// Reads up to 8 bytes, stopping at 0xFF or 0x00, as GBK. A lone lead byte of
// a double-byte character at the end is dropped.
QString decodeChannelName(std::span<const std::uint8_t, 8> bytes);

// The characters of name GBK cannot represent (empty when all can be stored).
QString unrepresentableNameCharacters(const QString& name);
