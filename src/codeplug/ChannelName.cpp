#include "codeplug/ChannelName.h"

#include <QByteArray>
#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace {

constexpr int NameBytes = 8;

bool isLeadByte(std::uint8_t byte)
{
    return byte >= 0x81 && byte <= 0xFE;
}

bool endsName(std::uint8_t byte)
{
    return byte == 0xFF || byte == 0x00;
}

// The GBK bytes of one character (one code point), or nothing when GBK has
// no such character. A NUL would end the name early, so it counts as one.
// A fresh encoder per character: its error flag survives resetState().
QByteArray gbkBytes(QStringView character)
{
    // ASCII is itself in GBK; opening a converter costs far more.
    if (character.size() == 1 && character.front().unicode() > 0 && character.front().unicode() < 0x80)
        return QByteArray(1, static_cast<char>(character.front().unicode()));
    QStringEncoder encoder("GBK");
    const QByteArray bytes = encoder.encode(character);
    if (encoder.hasError() || bytes.isEmpty() || bytes.size() > 2 || bytes.contains('\0'))
        return {};
    return bytes;
}

// Splits text into code points (a surrogate pair stays together).
QList<QStringView> characters(const QString& text)
{
    QList<QStringView> list;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
        list << QStringView(text).mid(i, length);
        i += length;
    }
    return list;
}

} // namespace

ChannelNameEncoding encodeChannelName(const QString& name)
{
    ChannelNameEncoding result;
    result.bytes.fill(0xFF);
    int used = 0;
    for (QStringView character : characters(name)) {
        const QByteArray bytes = gbkBytes(character);
        if (bytes.isEmpty()) {
            result.unrepresentable += character;
            continue;
        }
        if (result.truncated || used + bytes.size() > NameBytes) {
            result.truncated = true;
            continue;
        }
        for (char b : bytes)
            result.bytes[static_cast<std::size_t>(used++)] = static_cast<std::uint8_t>(b);
    }
    return result;
}

QString decodeChannelName(std::span<const std::uint8_t, 8> bytes)
{
    QByteArray text;
    for (std::uint8_t b : bytes) {
        if (endsName(b))
            break;
        text.append(static_cast<char>(b));
    }
    // Walk the characters; a lead byte with nothing after it is dropped.
    qsizetype complete = 0;
    while (complete < text.size()) {
        const qsizetype width = isLeadByte(static_cast<std::uint8_t>(text[complete])) ? 2 : 1;
        if (complete + width > text.size())
            break;
        complete += width;
    }
    text.truncate(complete);
    // ASCII names need no converter; opening one per name costs far more
    // than the decoding itself, so the thread keeps one.
    if (std::all_of(text.cbegin(), text.cend(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(text);
    thread_local QStringDecoder decoder("GBK");
    decoder.resetState();
    return decoder.decode(text);
}

QString unrepresentableNameCharacters(const QString& name)
{
    return encodeChannelName(name).unrepresentable;
}
