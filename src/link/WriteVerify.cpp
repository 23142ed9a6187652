/*
 * Works out which image bytes a whole-image write sends, the BlockSize-aligned reads that cover
 * them, and where a read-back differs from the image sent. writtenBytes feeds both readBackBlocks
 * and compare, so the reads and the comparison cover the same bytes. describe turns the runs that
 * compare finds into lines of text, capped at a limit.
 */
#include "link/WriteVerify.h"

#include "editors/ImageFieldNames.h"
#include "link/CodeplugSession.h"

namespace writeverify {

// Marks the first WriteRows rows of RowSize bytes, then every byte of each tail block;
// withCalibration goes to tailBlocks, which decides whether calibration blocks are among them.
std::vector<bool> writtenBytes(bool withCalibration)
{
    std::vector<bool> written(RadioImage::Size, false);
    for (int address = 0; address < CodeplugSession::WriteRows * RadioImage::RowSize; ++address)
        written[static_cast<std::size_t>(address)] = true;
    for (const CodeplugSession::Block& block : CodeplugSession::tailBlocks(withCalibration)) {
        for (int i = 0; i < block.length; ++i)
            written[static_cast<std::size_t>(block.address + i)] = true;
    }
    return written;
}

std::vector<Block> readBackBlocks(bool withCalibration)
{
    const std::vector<bool> written = writtenBytes(withCalibration);
    std::vector<Block> blocks;
    constexpr int Size = CodeplugSession::BlockSize;
    // A window is read whole when any one of its bytes is written, so a read can also carry
    // unwritten bytes; compare skips those through the same mask.
    for (int address = 0; address < RadioImage::Size; address += Size) {
        for (int i = 0; i < Size; ++i) {
            if (written[static_cast<std::size_t>(address + i)]) {
                blocks.push_back({address, Size});
                break;
            }
        }
    }
    return blocks;
}

std::vector<Mismatch> compare(const RadioImage& sent, const RadioImage& readBack, const std::vector<bool>& written, bool chinese)
{
    std::vector<Mismatch> mismatches;
    for (int address = 0; address < RadioImage::Size; ++address) {
        if (!written[static_cast<std::size_t>(address)] || sent[address] == readBack[address])
            continue;
        const QString field = imagefields::nameAt(address, chinese);
        // Runs merge only for adjacent bytes of the same field: differing bytes 0x0090..0x0093 of
        // one field give one mismatch, while a gap or a new field name starts another.
        Mismatch* previous = mismatches.empty() ? nullptr : &mismatches.back();
        // Neighbouring bytes of one field make one mismatch.
        if (previous && previous->last + 1 == address && previous->field == field)
            previous->last = address;
        else
            mismatches.push_back({address, address, field});
    }
    return mismatches;
}

QStringList describe(const std::vector<Mismatch>& mismatches, bool chinese, int limit)
{
    QStringList lines;
    for (const Mismatch& mismatch : mismatches) {
        // The count line takes the place of entry limit+1: with 25 mismatches and limit 20 there
        // are twenty lines, then "... and 5 more"; exactly 20 mismatches give 20 lines and no
        // count.
        if (lines.size() == limit) {
            const int rest = static_cast<int>(mismatches.size()) - limit;
            lines << (chinese ? QString::fromUtf8("……另有 %1 处不同").arg(rest) : QStringLiteral("... and %1 more").arg(rest));
            break;
        }
        const QString range = imagefields::addressRange(mismatch.first, mismatch.last);
        lines << (mismatch.field.isEmpty() ? range : QStringLiteral("%1 (%2)").arg(mismatch.field, range));
    }
    return lines;
}

} // namespace writeverify
