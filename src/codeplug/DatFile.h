#pragma once

#include "codeplug/RadioImage.h"

#include <QString>

// .dat files: exactly the 4096 image bytes, offset 0 first, no header.
namespace DatFile {

struct Result {
    bool ok = false;
    QString error; // a full sentence naming the file, empty on success
};

// Loads the first 4096 bytes of path into *image. A shorter file, or
// anything that is not a regular file (a device, a FIFO, a folder), is
// refused without waiting, and *image is left untouched.
Result load(const QString& path, RadioImage* image);

// Writes the image atomically: a temporary file beside the target is renamed
// into place, so a failure leaves any existing file as it was. A symbolic
// link is written through to its target; anything else that is not a
// regular file is refused.
Result save(const QString& path, const RadioImage& image);

} // namespace DatFile
