/*
 * Reads and writes the MSK ID code and the call list as fixed four-byte text slots laid end to end
 * in the image.
 */
#include "editors/MskCodes.h"

#include "codeplug/ImageLayout.h"
#include "codeplug/ImageText.h"

namespace mskcodes {

// Ten slots of CodeLength bytes must fill the MskCodes region exactly.
static_assert((1 + CallListCount) * CodeLength == layout::MskCodes.size);

int codeOffset(int k)
{
    // For example, k = 3, the third call-list entry, starts 12 bytes into the region.
    return layout::MskCodes.offset + k * CodeLength;
}

Values load(const RadioImage& image)
{
    Values v;
    v.idCode = imagetext::read(image, codeOffset(0), CodeLength);
    for (int n = 0; n < CallListCount; ++n)
        v.callList[static_cast<std::size_t>(n)] = imagetext::read(image, codeOffset(n + 1), CodeLength);
    return v;
}

void store(RadioImage& image, const Values& values)
{
    imagetext::write(image, codeOffset(0), CodeLength, values.idCode);
    for (int n = 0; n < CallListCount; ++n)
        imagetext::write(image, codeOffset(n + 1), CodeLength, values.callList[static_cast<std::size_t>(n)]);
}

} // namespace mskcodes
