#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// Texts of the enumerated channel fields kept in record byte +13. Decoders
// give the text of the chosen language; encoders accept English or Chinese
// and change only their own bits of the flags byte.

QString powerText(std::uint8_t flags, bool chinese); // empty when bits 5 and 0 are both set
std::uint8_t applyPowerText(std::uint8_t flags, const QString& text);

QString bandwidthText(std::uint8_t flags, bool chinese);
std::uint8_t applyBandwidthText(std::uint8_t flags, const QString& text);

QString scanAddText(std::uint8_t flags, bool chinese);
std::uint8_t applyScanAddText(std::uint8_t flags, const QString& text);

QString busyLockText(std::uint8_t flags, bool chinese);
std::uint8_t applyBusyLockText(std::uint8_t flags, const QString& text);

// The choices of the drop-down editors, in their order.
QStringList powerChoices(bool chinese);     // Low, Middle, High
QStringList bandwidthChoices(bool chinese); // Wide, Narrow
QStringList scanAddChoices(bool chinese);   // Yes, No
QStringList busyLockChoices(bool chinese);  // Off, Carrier, QT/DQT

// Shift bits 7..6 from the two frequencies (an absent Tx counts as 0):
// 10 when Tx > Rx, 01 when Tx < Rx, 00 when equal. Other bits are kept.
std::uint8_t applyShift(std::uint8_t flags, std::int32_t rx, std::int32_t tx);
