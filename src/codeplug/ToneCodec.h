#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <span>

// QT/DQT tones: "None", 50 CTCSS tones, 105 DCS codes normal then inverted.
namespace tone {
inline constexpr int CtcssCount = 50;
inline constexpr int DcsCount = 105;
inline constexpr int TableSize = 1 + CtcssCount + 2 * DcsCount; // 261
} // namespace tone

// The 261 choices of the tone cells, in order; entry 0 is "None" / "无".
QStringList toneTable(bool chinese);

// "None"/"无" (or any text that is not a positive number) -> FF FF;
// "67.0" -> 70 06; "D023N" -> 23 80; "D754I" -> 54 C7. Byte 0 is stored
// first. Texts whose code does not fit the two bytes also give FF FF.
std::array<std::uint8_t, 2> encodeTone(const QString& text);
void encodeTone(const QString& text, std::span<std::uint8_t, 2> out);

// FF FF / 00 in byte 1 -> "None" ("无"); below 0x80 CTCSS "67.0";
// 0x80..0xBF DCS normal "D023N"; 0xC0 and above DCS inverted "D023I".
QString decodeTone(std::span<const std::uint8_t, 2> bytes, bool chinese);
