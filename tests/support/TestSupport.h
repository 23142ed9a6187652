#pragma once

#include <QByteArray>
#include <QString>
#include <ostream>

// Readable failure output for Qt strings.
void PrintTo(const QString& text, std::ostream* os);
void PrintTo(const QByteArray& bytes, std::ostream* os);

namespace testsupport {
// The build's output folder (Program.ini, language bundles), from the
// environment ctest sets, or the test's working directory.
QString binDir();
// Top of the source tree, for fixtures kept in tests/.
QString sourceDir();
} // namespace testsupport
