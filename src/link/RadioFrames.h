#pragma once

#include <QByteArray>
#include <array>
#include <cstdint>

// The frames the program and the radio exchange. Addresses are image
// offsets, sent big-endian.
namespace RadioFrames {

constexpr std::array<std::uint8_t, 7> WakeUp = {0x02, 0x50, 0x52, 0x4F, 0x47, 0x52, 0x43};
constexpr std::uint8_t Ack = 0x06;
constexpr std::uint8_t ReadCommand = 0x52;  // 'R'
constexpr std::uint8_t WriteCommand = 0x57; // 'W'
constexpr int IdentityReplySize = 8;
constexpr int ReplyHeaderSize = 4;

inline QByteArray identityRequest()
{
    return QByteArray("\x4D\x02", 2);
}

inline QByteArray ack()
{
    return QByteArray(1, static_cast<char>(Ack));
}

inline QByteArray blockHeader(std::uint8_t command, int address, int length)
{
    QByteArray frame(4, 0);
    frame[0] = static_cast<char>(command);
    frame[1] = static_cast<char>((address >> 8) & 0xFF);
    frame[2] = static_cast<char>(address & 0xFF);
    frame[3] = static_cast<char>(length);
    return frame;
}

inline QByteArray readRequest(int address, int length)
{
    return blockHeader(ReadCommand, address, length);
}

inline QByteArray writeHeader(int address, int length)
{
    return blockHeader(WriteCommand, address, length);
}

inline bool isAck(const QByteArray& reply)
{
    return reply.size() == 1 && static_cast<std::uint8_t>(reply[0]) == Ack;
}

// A band range in whole MHz, packed the way the identity reply and the
// image's band-limit bytes carry it: BCD hundreds+tens of the low edge,
// BCD hundreds+tens of the high edge, then the two units digits.
struct BandEdgesMHz {
    int low = 0;
    int high = 0;
    friend bool operator==(const BandEdgesMHz&, const BandEdgesMHz&) = default;
};

inline BandEdgesMHz decodeBandEdges(std::uint8_t first, std::uint8_t second, std::uint8_t units)
{
    return {((first >> 4) * 10 + (first & 0x0F)) * 10 + (units >> 4), ((second >> 4) * 10 + (second & 0x0F)) * 10 + (units & 0x0F)};
}

inline std::array<std::uint8_t, 3> encodeBandEdges(BandEdgesMHz edges)
{
    auto bcd = [](int value) { return static_cast<std::uint8_t>(((value / 10) % 10) << 4 | (value % 10)); };
    return {bcd(edges.low / 10), bcd(edges.high / 10), static_cast<std::uint8_t>((edges.low % 10) << 4 | (edges.high % 10))};
}

} // namespace RadioFrames
