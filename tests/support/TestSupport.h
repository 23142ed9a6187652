#pragma once

#include <QByteArray>
#include <QString>
#include <ostream>

// Readable failure output for Qt strings.
void PrintTo(const QString& text, std::ostream* os);
void PrintTo(const QByteArray& bytes, std::ostream* os);

namespace testsupport {
// The build's output folder (Program.ini, language bundles, programs).
QString binDir();
// Top of the source tree, for fixtures kept in tests/.
QString sourceDir();
} // namespace testsupport
