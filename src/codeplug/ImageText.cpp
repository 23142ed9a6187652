/*
 * Moves text between QString and fixed-size image byte fields, one Latin-1 byte per character.
 */
#include "codeplug/ImageText.h"

namespace imagetext {

QString read(const RadioImage& image, int offset, int size, End end)
{
    QString text;
    for (int i = 0; i < size; ++i) {
        const std::uint8_t b = image[offset + i];
        if (b == 0xFF || (end == End::FFOrZero && b == 0x00))
            break;
        text += QChar(b);
    }
    return text;
}

void write(RadioImage& image, int offset, int size, const QString& text)
{
    bool ended = false;
    for (int i = 0; i < size; ++i) {
        // Once set, ended stays set, so every later byte is padded with 0xFF. A character of 0xFF
        // itself is refused, because read would take it as the end.
        ended = ended || i >= text.size() || text[i].unicode() >= 0xFF;
        image[offset + i] = ended ? 0xFF : static_cast<std::uint8_t>(text[i].unicode());
    }
}

} // namespace imagetext
