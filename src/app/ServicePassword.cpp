#include "app/ServicePassword.h"

#include <QCryptographicHash>

namespace servicepassword {

namespace {
// SHA-256 of the password in upper case.
constexpr char Digest[] = "cb7fe0bb929b9788ebbd869765682aca99d091968c352c33dd4d281268eaed93";
} // namespace

bool matches(const QString& entry)
{
    if (entry.size() > MaxEntryLength)
        return false;
    QByteArray bytes = entry.toUtf8();
    // Only ASCII letters fold; anything else must match as it is.
    for (char& c : bytes) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() == Digest;
}

} // namespace servicepassword
