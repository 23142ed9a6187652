#pragma once

#include "codeplug/RadioImage.h"

#include <QString>

// Text fields of the image: one character per byte (Latin-1, so every byte
// but the end marker reads back as it was), the bytes after the text 0xFF.
namespace imagetext {

enum class End {
    FF,       // 0xFF ends the text
    FFOrZero, // 0xFF or 0x00 ends the text
};

// Reads at most size bytes from offset up to the first end byte.
QString read(const RadioImage& image, int offset, int size, End end = End::FF);

// Writes text into size bytes from offset: character k for k below the
// text's length, 0xFF for the rest. Text longer than size is cut at size;
// a character that one byte cannot hold (the editors never let one through)
// ends the text there, so that it never turns into another character.
void write(RadioImage& image, int offset, int size, const QString& text);

} // namespace imagetext
