#pragma once

#include "codeplug/RadioImage.h"

#include <cstdint>

// The byte map of the radio's memory image, in one place. Offsets are image
// offsets (= radio memory addresses); sizes are in bytes. Hold this file
// against the region table of the image when in doubt.
namespace layout {

// ---- Channel table: 129 records of 24 bytes from 0x0000 to 0x0C17 --------
inline constexpr int ChannelTableOffset = 0x0000;
inline constexpr int ChannelRecordSize = 24;
inline constexpr int ChannelCount = 129;
inline constexpr int FirstChannel = 1;
inline constexpr int LastChannel = ChannelCount;
inline constexpr int ChannelTableSize = ChannelCount * ChannelRecordSize; // 0x0C18

// Image offset of the first byte of channel n (1 .. 129).
constexpr int channelOffset(int channel)
{
    return ChannelTableOffset + (channel - 1) * ChannelRecordSize;
}

constexpr bool isChannelNumber(int channel)
{
    return channel >= FirstChannel && channel <= LastChannel;
}

// Fields of a channel record, as offsets inside the record.
namespace record {
inline constexpr int RxFrequency = 0;      // 4 bytes BCD, LSB first
inline constexpr int TxFrequency = 4;      // 4 bytes BCD, LSB first
inline constexpr int FrequencySize = 4;
inline constexpr int DecodeTone = 8;       // 2 bytes tone code
inline constexpr int EncodeTone = 10;      // 2 bytes tone code
inline constexpr int ToneSize = 2;
inline constexpr int OptionalSignal = 12;  // carried unchanged
inline constexpr int Flags = 13;           // see flag bits below
inline constexpr int SignalNumber = 14;    // carried unchanged
inline constexpr int TwoToneGroup = 15;    // carried unchanged
inline constexpr int Name = 16;            // 8 bytes, padded with 0xFF
inline constexpr int NameSize = 8;

// Byte +3 (the top BCD pair of the Rx frequency) equal to 0xFF or 0x00
// marks the whole channel empty, whatever the other bytes hold.
inline constexpr int EmptyMarker = RxFrequency + 3;
} // namespace record

// Bits of record byte +13.
namespace flag {
inline constexpr std::uint8_t ShiftMask = 0xC0;   // bits 7..6
inline constexpr std::uint8_t ShiftUp = 0x80;     // 10: Tx above Rx
inline constexpr std::uint8_t ShiftDown = 0x40;   // 01: Tx below Rx (or no Tx)
inline constexpr std::uint8_t PowerHigh = 0x20;   // bit 5
inline constexpr std::uint8_t PowerMiddle = 0x01; // bit 0
inline constexpr std::uint8_t PowerMask = PowerHigh | PowerMiddle;
inline constexpr std::uint8_t Wide = 0x10;        // bit 4
inline constexpr std::uint8_t ScanAdd = 0x08;     // bit 3
inline constexpr std::uint8_t BusyMask = 0x06;    // bits 2..1
inline constexpr std::uint8_t BusyOff = 0x00;     // 00
inline constexpr std::uint8_t BusyCarrier = 0x02; // 01
inline constexpr std::uint8_t BusyTone = 0x04;    // 10 (11 reads the same)
} // namespace flag

// ---- Other regions ---------------------------------------------------------
struct Region {
    int offset;
    int size;
    constexpr int end() const { return offset + size; } // one past the last byte
};

inline constexpr Region ChannelTable{ChannelTableOffset, ChannelTableSize};
inline constexpr Region UnusedAfterChannels{0x0C18, 40};
inline constexpr Region OptionalFeatures{0x0C40, 8};
inline constexpr Region UnusedAfterFeatures{0x0C48, 2};
inline constexpr Region PttIdCode{0x0C50, 7};
inline constexpr int FunctionBitsA = 0x0C70;
inline constexpr int PriorityChannel = 0x0C71;
inline constexpr int KeyAssignment = 0x0C72;
inline constexpr int FunctionBitsB = 0x0C73;
inline constexpr int WorkStatus = 0x0C74;
inline constexpr Region MskCodes{0x0C80, 40};
inline constexpr Region DtmfEncodeSettings{0x0CB0, 4};
inline constexpr Region UnusedAfterDtmfEncode{0x0CB4, 2};
inline constexpr Region DtmfIdCode{0x0CC0, 10};
inline constexpr int DtmfGroupCode = 0x0CCF;
inline constexpr Region StunCode{0x0CD0, 10};
inline constexpr int UnusedAfterStunCode = 0x0CDF;
inline constexpr Region ReviveCode{0x0CE0, 7};
inline constexpr Region DtmfCallList{0x0D00, 9 * 16};
inline constexpr Region TwoToneList{0x0E00, 32 * 4};
inline constexpr Region TwoToneDecode{0x0E80, 8 * 8};
inline constexpr Region TwoToneEncode{0x0EC0, 8};
inline constexpr Region TwoToneListCompanions{0x0F00, 32 * 4};
inline constexpr Region TwoToneDecodeCompanions{0x0F80, 8 * 8};
inline constexpr Region SquelchLevels{0x0FA0, 20};
inline constexpr Region ParamAdjust{0x0FB4, 27};
inline constexpr Region TwoToneEncodeCompanions{0x0FC0, 7};
inline constexpr Region SoftwareInfo{0x0FD0, 16};
inline constexpr int BandCode = 0x0FD1;
inline constexpr int RadioType = 0x0FE1;
inline constexpr Region PowerOnPassword{0x0FE2, 6};
inline constexpr Region BandLimitBytes{0x0FF0, 6};
inline constexpr int VhfLimitBytes = 0x0FF0; // low/10, high/10, low%10 | high%10
inline constexpr int UhfLimitBytes = 0x0FF3;
inline constexpr Region SquelchTuningLevels{0x0FF6, 4};

// Squelch levels and calibration values, adjusted for each radio: only the
// service dialogs write here.
inline constexpr Region CalibrationArea{0x0FA0, 48};
constexpr bool isCalibrationByte(int offset)
{
    return offset >= CalibrationArea.offset && offset < CalibrationArea.end();
}

// ---- Fields the printed report reads ---------------------------------------
// The report reads these positions as they stand, even where an editor keeps
// a setting of the same name in another byte or bit.
namespace report {
inline constexpr int TimeoutTimer = 0x0C40;  // bits 3..0, x 30 s
inline constexpr int SquelchLevel = 0x0C41;  // bits 3..0
inline constexpr int VoxGain = 0x0C42;       // bits 3..0
inline constexpr int Step = 0x0C43;          // bits 2..0
inline constexpr int ScanAndTones = 0x0C44;  // 7 PTT ID shown, 6..5 scan, 4 scrambler, 3 beep, 2 voice
inline constexpr int BackLight = 0x0C45;     // 7..6 colour, 5..4 mode, 2 key lock
inline constexpr int DisplayMode = 0x0C46;   // bits 2..0
inline constexpr int BeginOfTransmit = 0x0C50;
inline constexpr int EndOfTransmit = 0x0C60;
inline constexpr int TransmitCodeSize = 16;
inline constexpr int MskType = FunctionBitsB; // bit 0

inline constexpr int DtmfSpeed = 0x0CB0;
inline constexpr int DtmfFirstDigitDelay = 0x0CB1;
inline constexpr int DtmfFirstDigitTime = 0x0CB2;
inline constexpr int DtmfStarHashTime = 0x0CB3;
inline constexpr int DtmfCodeSize = 11;      // ID and stun code texts
inline constexpr int DtmfCallEntrySize = 16;
inline constexpr int DtmfCallEntries = 9;

inline constexpr int MskIdCode = 0x0C80;
inline constexpr int MskCodeSize = 4;        // entry n at MskIdCode + 4 n
inline constexpr int MskCallEntries = 9;

inline constexpr int TwoToneDecodeEntrySize = 8;
inline constexpr int TwoToneDecodeEntries = 8;
inline constexpr int TwoToneEncodeTones = 0x0E00;       // entries 1 .. 16
inline constexpr int TwoToneEncodeTonesSecond = 0x0E40; // entries 17 .. 32
inline constexpr int TwoToneEntrySize = 4;
inline constexpr int TwoToneFirstDelay = 0x0EC0;
inline constexpr int TwoToneSecondDelay = 0x0EC1;
inline constexpr int TwoToneLongDelay = 0x0EC2;
inline constexpr int TwoToneInterval = 0x0EC3;          // 16 bits, high first
inline constexpr int TwoToneTxRise = 0x0EC5;            // 16 bits, high first
inline constexpr int TwoToneShortBeep = 0x0EC7;         // bit 0

static_assert(DtmfCallList.size == DtmfCallEntries * DtmfCallEntrySize);
static_assert(MskIdCode + MskCodeSize * (MskCallEntries + 1) == MskCodes.end());
static_assert(TwoToneDecode.size == TwoToneDecodeEntries * TwoToneDecodeEntrySize);
static_assert(TwoToneEncodeTonesSecond + 16 * TwoToneEntrySize == TwoToneList.end());
} // namespace report

// Bytes of the Optional Features block and its neighbours.
namespace features {
inline constexpr int Tot = 0x0C40;           // list index
inline constexpr int SquelchLevel = 0x0C41;  // list index
inline constexpr int VoxGain = 0x0C42;       // list index
inline constexpr int Step = 0x0C43;          // list index
inline constexpr int TotPreAlert = 0x0C44;   // list index
inline constexpr int KeyBits = 0x0C45;       // orange key, key lock, beep, stopwatch, scan mode, tail
inline constexpr int DisplayBits = 0x0C46;   // STR set, power-on style, back light, its colour
inline constexpr int ModeBits = 0x0C47;      // display mode (bits 1..0), trunking (bit 5)
} // namespace features
inline constexpr Region LocalId{DtmfIdCode.offset, 7}; // first seven bytes of the ID code

static_assert(ChannelTable.end() == UnusedAfterChannels.offset);
static_assert(features::ModeBits < OptionalFeatures.end());
static_assert(CalibrationArea.offset == SquelchLevels.offset && CalibrationArea.end() >= ParamAdjust.end());
static_assert(channelOffset(LastChannel) + ChannelRecordSize == 0x0C18);
static_assert(SquelchTuningLevels.end() <= RadioImage::Size);

} // namespace layout

// True when channel n's record is empty (byte +3 is 0xFF or 0x00).
bool isChannelEmpty(const RadioImage& image, int channel);
