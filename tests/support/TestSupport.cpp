/*
 * Provides gtest printers for Qt strings and byte arrays, and the build and source folders taken
 * from compile-time macros.
 */
#include "TestSupport.h"

#include <QDir>

void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    *os << bytes.toHex(' ').toStdString();
}

namespace testsupport {

QString binDir()
{
    return QString::fromLocal8Bit(RADIO_BIN_DIR);
}

QString sourceDir()
{
    return QString::fromLocal8Bit(RADIO_SOURCE_DIR);
}

} // namespace testsupport
