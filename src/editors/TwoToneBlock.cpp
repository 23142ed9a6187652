/*
 * Converts between the 2-Tone blocks of the image and the EncodeValues and DecodeEntry structures.
 * Loading reads only the display-unit copies. Storing writes each value and also its companion a
 * fixed distance further on, using timeTicks, toneListCompanion, decodeToneCompanion and
 * txRiseStored. Words are big-endian, and every write goes through putByte, which clamps to a byte
 * and skips calibration bytes.
 */
#include "editors/TwoToneBlock.h"

#include "codeplug/ImageLayout.h"
#include "editors/TwoToneRules.h"

#include <algorithm>

namespace twotone {

namespace {

constexpr int EncodeOffset = layout::TwoToneEncode.offset;
// Each companion block lies the same distance after its data block. The static_asserts check that
// the list, decode and encode blocks share one distance, which is why storeEncode can use
// ListCompanionDistance for the encode fields.
constexpr int ListCompanionDistance = layout::TwoToneListCompanions.offset - layout::TwoToneList.offset;
constexpr int DecodeCompanionDistance = layout::TwoToneDecodeCompanions.offset - layout::TwoToneDecode.offset;
static_assert(ListCompanionDistance == layout::TwoToneDecodeCompanions.offset - layout::TwoToneDecode.offset);
static_assert(layout::TwoToneEncodeCompanions.offset - EncodeOffset == ListCompanionDistance);

// Every write of this editor goes through here: the calibration area is
// left as it is.
void putByte(RadioImage& image, int offset, int value)
{
    if (!layout::isCalibrationByte(offset))
        image[offset] = static_cast<std::uint8_t>(std::clamp(value, 0, 0xFF));
}

void putWord(RadioImage& image, int offset, int value)
{
    // The value is clamped before splitting, so a negative value writes 0x0000 and 70000 writes
    // 0xFFFF. The high byte goes first: 4410 writes 0x11, then 0x3A.
    const int word = std::clamp(value, 0, 0xFFFF);
    putByte(image, offset, word >> 8);
    putByte(image, offset + 1, word & 0xFF);
}

int word(const RadioImage& image, int offset)
{
    // Big-endian read: the bytes 0x11 and 0x3A give 4410.
    return image[offset] << 8 | image[offset + 1];
}

Tone loadTone(const RadioImage& image, int offset)
{
    const int w = word(image, offset);
    // Only the EmptyTone word becomes an empty Tone; any other word, 0 included, is read as a
    // tone.
    return w == EmptyTone ? Tone{} : Tone{w};
}

void storeListTone(RadioImage& image, int offset, const Tone& tone)
{
    // An empty tone writes EmptyTone with a companion of 0.
    putWord(image, offset, tone ? *tone : EmptyTone);
    putWord(image, offset + ListCompanionDistance, tone ? toneListCompanion(*tone) : 0);
}

// A time byte and its companion in 50 ms ticks; `companionDistance` apart.
void storeTime(RadioImage& image, int offset, int tenths, int companionDistance)
{
    putByte(image, offset, tenths);
    putByte(image, offset + companionDistance, timeTicks(tenths));
}

} // namespace

int toneListOffset(int k)
{
    // Each list entry is 4 bytes, a Tone1 word then a Tone2 word: k = 1 is at TwoToneList.offset
    // and k = 3 at +8.
    return layout::TwoToneList.offset + 4 * (k - 1);
}

int decodeEntryOffset(int n)
{
    // Decode entries are 8 bytes each: two tone words, then four time bytes at +4 .. +7.
    return layout::TwoToneDecode.offset + 8 * (n - 1);
}

EncodeValues loadEncode(const RadioImage& image)
{
    EncodeValues v;
    v.firstDelay = image[EncodeOffset];
    v.secondDelay = image[EncodeOffset + 1];
    v.longToneDelay = image[EncodeOffset + 2];
    // Stored as t × 20; shown in tenths, a half rounded up.
    v.toneInterval = (word(image, EncodeOffset + 3) + 1) / 2;
    v.txRiseDelay = txRiseHundredths(word(image, EncodeOffset + 5));
    v.shortBeep = image[EncodeOffset + 7] != 0;
    for (int k = 1; k <= ToneListCount; ++k) {
        TonePair& pair = v.toneList[static_cast<std::size_t>(k - 1)];
        pair.tone1 = loadTone(image, toneListOffset(k));
        pair.tone2 = loadTone(image, toneListOffset(k) + 2);
    }
    return v;
}

void storeEncode(RadioImage& image, const EncodeValues& v)
{
    const int d = ListCompanionDistance;
    storeTime(image, EncodeOffset, v.firstDelay, d);
    storeTime(image, EncodeOffset + 1, v.secondDelay, d);
    storeTime(image, EncodeOffset + 2, v.longToneDelay, d);
    // The interval and the TX rise delay hold the converted word in both copies, which loadEncode
    // turns back into display units. The three delays instead keep tenths in the data byte and
    // ticks only in the companion.
    putWord(image, EncodeOffset + 3, timeTicks(v.toneInterval));
    putWord(image, EncodeOffset + 3 + d, timeTicks(v.toneInterval));
    putWord(image, EncodeOffset + 5, txRiseStored(v.txRiseDelay));
    putWord(image, EncodeOffset + 5 + d, txRiseStored(v.txRiseDelay));
    // The short beep has no companion.
    putByte(image, EncodeOffset + 7, v.shortBeep ? 1 : 0);
    for (int k = 1; k <= ToneListCount; ++k) {
        const TonePair& pair = v.toneList[static_cast<std::size_t>(k - 1)];
        storeListTone(image, toneListOffset(k), pair.tone1);
        storeListTone(image, toneListOffset(k) + 2, pair.tone2);
    }
}

DecodeEntry loadDecode(const RadioImage& image, int n)
{
    const int o = decodeEntryOffset(n);
    DecodeEntry e;
    // Tones are read as plain numbers here, so a stored EmptyTone word stays a number, unlike in
    // the encode tone list.
    e.aTone = word(image, o);
    e.bTone = word(image, o + 2);
    e.firstDelay = image[o + 4];
    e.secondDelay = image[o + 5];
    e.interval = image[o + 6];
    e.longToneDelay = image[o + 7];
    return e;
}

void storeDecode(RadioImage& image, int n, const DecodeEntry& e)
{
    const int o = decodeEntryOffset(n);
    const int d = DecodeCompanionDistance;
    putWord(image, o, e.aTone);
    // Every value of the entry gets a companion at DecodeCompanionDistance: the two tones through
    // decodeToneCompanion, the four times as ticks through storeTime.
    putWord(image, o + d, decodeToneCompanion(e.aTone));
    putWord(image, o + 2, e.bTone);
    putWord(image, o + 2 + d, decodeToneCompanion(e.bTone));
    storeTime(image, o + 4, e.firstDelay, d);
    storeTime(image, o + 5, e.secondDelay, d);
    storeTime(image, o + 6, e.interval, d);
    storeTime(image, o + 7, e.longToneDelay, d);
}

} // namespace twotone
