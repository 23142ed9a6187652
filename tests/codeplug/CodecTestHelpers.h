#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <span>
#include <string>

// Bytes as "00 25 51 14", so failures show the image bytes plainly.
inline std::string hexBytes(std::span<const std::uint8_t> bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()))
        .toHex(' ')
        .toUpper()
        .toStdString();
}

// Parses "00 25 51 14" into a fixed number of bytes.
template <std::size_t N>
std::array<std::uint8_t, N> bytesFrom(const char* hex)
{
    const QByteArray raw = QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
    std::array<std::uint8_t, N> out{};
    for (std::size_t i = 0; i < N && i < static_cast<std::size_t>(raw.size()); ++i)
        out[i] = static_cast<std::uint8_t>(raw[static_cast<qsizetype>(i)]);
    return out;
}
