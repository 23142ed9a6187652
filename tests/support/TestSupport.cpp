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
    const QByteArray dir = qgetenv("RADIO_BIN_DIR");
    return dir.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(dir);
}

QString sourceDir()
{
    const QByteArray dir = qgetenv("RADIO_SOURCE_DIR");
    return dir.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(dir);
}

} // namespace testsupport
