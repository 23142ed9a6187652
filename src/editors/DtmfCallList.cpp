/*
 * Reads and writes the nine call-list strings, each in its own 16-byte slot laid end to end in the
 * call list area of the image.
 */
#include "editors/DtmfCallList.h"

#include "codeplug/ImageLayout.h"
#include "codeplug/ImageText.h"

namespace dtmfcalllist {

// The nine slots must fill the area exactly, so no slot runs past it.
static_assert(EntryCount * EntryLength == layout::DtmfCallList.size);

// Slot 2 starts 32 bytes into the area.
int entryOffset(int index)
{
    return layout::DtmfCallList.offset + index * EntryLength;
}

Entries load(const RadioImage& image)
{
    Entries entries;
    for (int i = 0; i < EntryCount; ++i)
        entries[static_cast<std::size_t>(i)] = imagetext::read(image, entryOffset(i), EntryLength, imagetext::End::FFOrZero);
    return entries;
}

void store(RadioImage& image, const Entries& entries)
{
    for (int i = 0; i < EntryCount; ++i)
        imagetext::write(image, entryOffset(i), EntryLength, entries[static_cast<std::size_t>(i)]);
}

} // namespace dtmfcalllist
