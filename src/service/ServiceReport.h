#pragma once

#include "codeplug/RadioImage.h"

#include <QStringList>

// "Dialog / Field: value" lines of the service dialogs, with the texts the
// dialogs show, for radioprog-cli dump.
namespace servicereport {

QStringList softwareInfoLines(const RadioImage& image, bool chinese);
// Param Adjust and Squelch Tuning.
QStringList calibrationLines(const RadioImage& image, bool chinese);

} // namespace servicereport
