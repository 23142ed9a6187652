#pragma once

#include "channels/ChannelCheck.h"
#include "codeplug/RadioImage.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// Channel lists as CSV files in the common "generic CSV" column layout of
// radio programmers (Location, Name, Frequency, Duplex, Offset, Tone, ...),
// plus a trailing BusyLock column of our own.
namespace channelcsv {

// The header of the files we write.
QString headerLine();

// Every filled channel of the image, one line each, UTF-8, CRLF line ends.
QByteArray exportChannels(const RadioImage& image);

enum class Problem {
    Unreadable,      // not UTF-8 text, or a quoted field left open
    WrongHeader,     // no Location or no Frequency column
    BadLocation,     // not a channel number 1 .. 129
    RepeatedLocation,
    BadNumber,       // a frequency, offset or tone column that is not a number
    TooPrecise,      // more decimals than the radio's 10 Hz resolution
    BadDuplex,
    UnknownToneMode,
    UnknownTone,     // a tone or code the radio does not have
    BadPolarity,
    BadMode,
    BadSkip,
    BadPower,
    BadBusyLock,
    Refused,         // refused by the grid's rules: see rowProblem
    NoChannels,
};

struct Error {
    int line = 0;
    QString column; // header name of the column, empty for the whole line
    QString value;
    Problem problem = Problem::Unreadable;
    std::optional<RowProblem> rowProblem;
};

// "Line 4, column Frequency ("145.1234"): not on the ... step"
QString errorText(const Error& error, bool chinese);

struct Imported {
    std::vector<Error> errors;         // empty on success
    std::optional<RadioImage> image;   // the image with the file's channels
    int channels = 0;
    bool ok() const { return errors.empty() && image.has_value(); }
};

// Reads a CSV file into a copy of `image`: the listed channels replace the
// whole channel table (channels the file does not list become empty), the
// rest of the image is kept. Values are checked against the image's own
// band limits. Any error imports nothing; at most `maxErrors` are listed.
Imported importChannels(const RadioImage& image, const QByteArray& csv, int maxErrors = 50);

} // namespace channelcsv
