/*
 * Loads a .dat image and prints a five-line summary: the band limits in whole MHz, the band code
 * and radio type bytes in hex, and how many channels of the table are not empty.
 */
#include "cli/CliVerb.h"
#include "codeplug/BandLimitsCodec.h"
#include "codeplug/DatFile.h"
#include "codeplug/ImageLayout.h"

#include <cstdio>

namespace {

// Integer division truncates to whole MHz: 13600000 tens of hertz gives "136", and 17499999 gives
// "174".
QString megahertz(std::int32_t tensOfHertz)
{
    return QString::number(tensOfHertz / 100000);
}

// Produces two upper-case hex digits with a leading zero: 10 gives "0x0A", 255 gives "0xFF".
QString hexByte(std::uint8_t value)
{
    return QStringLiteral("0x") + QString::number(value, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

int runInfo(const QStringList& args)
{
    // Takes exactly one argument, the file, and accepts no options. Exits 2 on a usage error and 1
    // when loading fails.
    if (args.size() != 1) {
        cliError("usage: radioprog-cli info FILE");
        return 2;
    }
    RadioImage image;
    const DatFile::Result result = DatFile::load(args.first(), &image);
    if (!result.ok) {
        cliError(result.error);
        return 1;
    }
    const BandLimits limits = decodeBandLimits(image);
    int filled = 0;
    for (int channel = layout::FirstChannel; channel <= layout::LastChannel; ++channel)
        filled += isChannelEmpty(image, channel) ? 0 : 1;

    const QString text = QStringLiteral("VHF band:         %1-%2 MHz\n"
                                        "UHF band:         %3-%4 MHz\n"
                                        "Band code:        %5\n"
                                        "Radio type byte:  %6\n"
                                        "Filled channels:  %7 of %8\n")
                             .arg(megahertz(limits.vhfLow), megahertz(limits.vhfHigh))
                             .arg(megahertz(limits.uhfLow), megahertz(limits.uhfHigh))
                             .arg(hexByte(image[layout::BandCode]), hexByte(image[layout::RadioType]))
                             .arg(filled)
                             .arg(layout::ChannelCount);
    // Output is converted to the local 8-bit encoding, unlike dump, which writes UTF-8.
    std::fputs(text.toLocal8Bit().constData(), stdout);
    return 0;
}

const CliVerbRegistration registration({"info", "FILE", "print the band limits, band code, radio type and number of filled channels of FILE", runInfo});

} // namespace
