/*
 * Converts between the image bytes of the Squelch Tuning bands and the 18 cell texts of the tuning
 * grid, and steps every cell up or down by one. show and store walk the bands() table in the same
 * order, so cell i always belongs to table entry i. A level outside LevelMin..LevelMax is never
 * passed on: show and store put the band's default in its place, and the stepping helpers wrap it
 * to the other end of the range.
 */
#include "service/SqlTuningForm.h"

#include "service/ServiceNumbers.h"

namespace sqltuning {

namespace {

bool valid(int level)
{
    return level >= LevelMin && level <= LevelMax;
}

// Builds BandCount texts even when cells is shorter, because QStringList::value gives an empty
// string for a missing index. Example with step +1 and wrapTo LevelMin: "37" becomes "38", and
// "100" gives 101, which is out of range, so it becomes "5".
QStringList stepped(const QStringList& cells, int step, int wrapTo)
{
    QStringList out;
    for (int i = 0; i < BandCount; ++i) {
        const int level = servicenumbers::leadingInt(cells.value(i)) + step;
        out << QString::number(valid(level) ? level : wrapTo);
    }
    return out;
}

} // namespace

// The position of each entry is its cell index in show, store and stepped, so reordering the
// entries moves the levels to other cells.
const std::array<Band, BandCount>& bands()
{
    static const std::array<Band, BandCount> table = {{
        {"130-139", 0x0FA0, 37}, {"140-149", 0x0FA1, 37}, {"150-159", 0x0FA2, 38}, {"160-169", 0x0FA3, 39},
        {"170-179", 0x0FA4, 37}, {"400-409", 0x0FA7, 27}, {"410-419", 0x0FA8, 25}, {"420-429", 0x0FA9, 24},
        {"430-439", 0x0FAA, 23}, {"440-449", 0x0FAB, 23}, {"450-459", 0x0FAC, 23}, {"460-469", 0x0FAD, 22},
        {"470-479", 0x0FAE, 22}, {"480-489", 0x0FAF, 21}, {"490-499", 0x0FB0, 20}, {"500-509", 0x0FB1, 19},
        {"510-519", 0x0FB2, 17}, {"520-529", 0x0FB3, 19},
    }};
    return table;
}

QStringList show(const RadioImage& image)
{
    QStringList cells;
    for (const Band& band : bands()) {
        const int level = image[band.address];
        cells << QString::number(valid(level) ? level : band.defaultLevel);
    }
    return cells;
}

void store(const QStringList& cells, RadioImage& image)
{
    for (int i = 0; i < BandCount; ++i) {
        const Band& band = bands()[static_cast<std::size_t>(i)];
        const int level = servicenumbers::leadingInt(cells.value(i));
        // The cast to one byte is reached only for levels in 5..100 or a band default.
        image[band.address] = static_cast<std::uint8_t>(valid(level) ? level : band.defaultLevel);
    }
    // Both filler bytes lie outside the band table and are written on every store, whatever the
    // cells hold.
    image[FillerFirst] = FillerValue;
    image[FillerSecond] = FillerValue;
}

QStringList plusOne(const QStringList& cells)
{
    return stepped(cells, +1, LevelMin);
}

QStringList minusOne(const QStringList& cells)
{
    return stepped(cells, -1, LevelMax);
}

} // namespace sqltuning
