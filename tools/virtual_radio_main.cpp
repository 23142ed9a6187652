// virtual-radio: plays the radio on a pseudo-terminal so the program (or
// radioprog-cli) can read and write an image without hardware.

#include "PtyRadio.h"
#include "codeplug/DatFile.h"
#include "codeplug/ImageLayout.h"
#include "codeplug/NewImage.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <atomic>
#include <csignal>
#include <cstdio>

namespace {

// Sets up a simulated radio on a pseudo-terminal. It builds a memory image from a new default
// image or a .dat file, patches it and a VirtualRadioOptions from the command line, then opens a
// PtyRadio and prints its device path. The atomic flag is handed to serve(), and the SIGINT and
// SIGTERM handlers set it. Afterwards the optional symlink is removed and the radio's final memory
// can be saved. Every setup error prints a prefixed message to stderr and exits with status 2.
std::atomic<bool> quitRequested{false};

void onSignal(int)
{
    // The signal number is ignored, so SIGINT and SIGTERM act alike; the handler only stores to
    // the flag.
    quitRequested = true;
}

// Splits on '-' and needs exactly two integer parts, each 1..999: "400-480" gives 400 and 480,
// while "400" or "-5-10" fail. The band fields may already be written when it returns false, but
// main exits in that case.
bool parseBand(const QString& text, RadioFrames::BandEdgesMHz* band)
{
    const QStringList parts = text.split(QLatin1Char('-'));
    bool okLow = false;
    bool okHigh = false;
    if (parts.size() != 2)
        return false;
    band->low = parts[0].toInt(&okLow);
    band->high = parts[1].toInt(&okHigh);
    return okLow && okHigh && band->low > 0 && band->low < 1000 && band->high > 0 && band->high < 1000;
}

// Returns the exit status so main can write "return fail(...)".
int fail(const QString& message)
{
    std::fprintf(stderr, "virtual-radio: %s\n", qPrintable(message));
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Plays the radio's side of the image read/write session and of the service transfers on a pseudo-terminal.\n"
        "Point the program at the printed device (Program.ini [Ports] COM1=<device>, or --port <device> of radioprog-cli).");
    parser.addHelpOption();
    const QCommandLineOption imageOpt("image", "Start with the memory of this .dat file (default: a new image).", "FILE");
    const QCommandLineOption saveOpt("save", "Save the memory to this .dat file on exit.", "FILE");
    const QCommandLineOption linkOpt("link", "Also create a symlink to the device at this path.", "PATH");
    const QCommandLineOption typeOpt("type", "Radio type letter of the identity reply (default V).", "LETTER");
    const QCommandLineOption bandOpt("band", "Band range of the identity reply in MHz (default 136-174).", "LOW-HIGH");
    const QCommandLineOption bandCodeOpt("band-code", "Band code byte at 0x0FD1 of the memory.", "N");
    const QCommandLineOption passwordOpt("password", "Power-on password (six digits) at 0x0FE2 of the memory.", "DIGITS");
    const QCommandLineOption strayOpt("stray-byte", "Send this byte (hex) before the wake-up acknowledge.", "HEX");
    const QCommandLineOption silentOpt("silent", "Ignore the first N wake-up strings.", "N");
    const QCommandLineOption identityOpt("identity", "Answer the identity request with these 8 bytes (hex).", "HEX");
    const QCommandLineOption noAckOpt("no-ack-after", "Leave out the acknowledge of block request K (1-based).", "K");
    const QCommandLineOption shortOpt("short-reply", "Cut the reply to read request K short (1-based).", "K");
    const QCommandLineOption corruptOpt("corrupt-channel",
                                        "Faulty memory: the first Rx frequency byte written to channel N is stored with a bit flipped.", "N");
    const QCommandLineOption pacedOpt("paced", "Pace the line at the real 9600 baud (about 1.04 ms per byte).");
    parser.addOptions({imageOpt, saveOpt, linkOpt, typeOpt, bandOpt, bandCodeOpt, passwordOpt, strayOpt, silentOpt, identityOpt,
                       noAckOpt, shortOpt, corruptOpt, pacedOpt});
    parser.process(app);

    // Options that patch memory run after the --image load, so they override the file's bytes.
    RadioImage memory = makeDefaultImage();
    if (parser.isSet(imageOpt)) {
        const DatFile::Result loaded = DatFile::load(parser.value(imageOpt), &memory);
        if (!loaded.ok)
            return fail(loaded.error);
    }
    VirtualRadioOptions options;
    if (parser.isSet(typeOpt)) {
        const QByteArray letter = parser.value(typeOpt).toLatin1();
        if (letter.size() != 1)
            return fail("--type takes one letter");
        options.typeLetter = letter[0];
    }
    if (parser.isSet(bandOpt) && !parseBand(parser.value(bandOpt), &options.band))
        return fail("--band takes LOW-HIGH in whole MHz, e.g. 400-480");
    // Base 0 takes decimal, 0x-prefixed hex or 0-prefixed octal, and bad text gives 0. The cast
    // keeps the low byte, so "0x1FF" stores 0xFF.
    if (parser.isSet(bandCodeOpt))
        memory[0x0FD1] = static_cast<std::uint8_t>(parser.value(bandCodeOpt).toUInt(nullptr, 0));
    if (parser.isSet(passwordOpt)) {
        const QByteArray digits = parser.value(passwordOpt).toLatin1();
        // Only the length is checked; each character is stored as its Latin-1 byte.
        if (digits.size() != 6)
            return fail("--password takes six digits");
        for (int i = 0; i < 6; ++i)
            memory[0x0FE2 + i] = static_cast<std::uint8_t>(digits[i]);
    }
    if (parser.isSet(strayOpt))
        options.strayByte = static_cast<std::uint8_t>(parser.value(strayOpt).toUInt(nullptr, 16));
    if (parser.isSet(identityOpt)) {
        // fromHex turns 16 hex digits into 8 bytes, so any other length is rejected.
        const QByteArray identity = QByteArray::fromHex(parser.value(identityOpt).toLatin1());
        if (identity.size() != 8)
            return fail("--identity takes 8 bytes in hex, e.g. 4138383800131764");
        options.identity = identity;
    }
    // An unset option yields an empty string and so 0, as does non-numeric text.
    options.silentWakeUps = parser.value(silentOpt).toInt();
    options.noAckAfterBlock = parser.value(noAckOpt).toInt();
    options.shortReplyBlock = parser.value(shortOpt).toInt();
    if (parser.isSet(corruptOpt)) {
        const int channel = parser.value(corruptOpt).toInt();
        // The channel's offset in the layout becomes the address whose first write gets a flipped
        // bit.
        if (!layout::isChannelNumber(channel))
            return fail("--corrupt-channel takes a channel number 1..129");
        options.corruptAddress = layout::channelOffset(channel);
    }

    // The radio works on its own memory, read back through memory() after serving.
    PtyRadio radio(memory, options, parser.isSet(pacedOpt));
    if (!radio.open())
        return fail(radio.error());
    const QString linkPath = parser.value(linkOpt);
    if (!linkPath.isEmpty()) {
        // QFile::link fails when the link name already exists, so any old file there is removed
        // first.
        QFile::remove(linkPath);
        if (!QFile::link(radio.devicePath(), linkPath))
            return fail(QStringLiteral("cannot create the symlink %1").arg(linkPath));
    }
    // stdout carries only the device path, flushed so a parent reading a pipe gets it at once.
    // Status text goes to stderr.
    std::printf("%s\n", qPrintable(radio.devicePath()));
    std::fflush(stdout);
    std::fprintf(stderr, "virtual-radio: serving on %s%s; Ctrl+C ends\n", qPrintable(radio.devicePath()),
                 parser.isSet(pacedOpt) ? " at 9600 baud" : "");

    // Handlers are installed only now, so a signal during setup still ends the process the default
    // way.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    radio.serve(quitRequested);

    if (!linkPath.isEmpty())
        QFile::remove(linkPath);
    if (parser.isSet(saveOpt)) {
        // Saves the memory as it is after the session, including any writes the client made.
        const DatFile::Result saved = DatFile::save(parser.value(saveOpt), radio.memory());
        if (!saved.ok)
            return fail(saved.error);
        std::fprintf(stderr, "virtual-radio: memory saved to %s\n", qPrintable(parser.value(saveOpt)));
    }
    return 0;
}
