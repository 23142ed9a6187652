/*
 * Loads a .dat file and writes it to the radio through CliTransfer, passing the band limits read
 * from the image and the --verify choice. A verify failure lists each mismatch before reporting
 * their count.
 */
#include "cli/CliVerb.h"
#include "codeplug/DatFile.h"
#include "link/CliTransfer.h"

#include <cstdio>

namespace {

int writeToRadio(const QStringList& args)
{
    const CliTransfer::Options options = CliTransfer::parse(args);
    // Needs exactly one positional file. -o is refused because nothing is written locally.
    if (!options.error.isEmpty() || options.positional.size() != 1 || !options.outputFile.isEmpty()) {
        cliError(options.error.isEmpty() ? QStringLiteral("usage: write --port DEVICE FILE [--retry N] [--force] [--verify]") : options.error);
        return 2;
    }
    SessionRequest request;
    request.direction = TransferDirection::Write;
    const DatFile::Result loaded = DatFile::load(options.positional.first(), &request.image);
    if (!loaded.ok) {
        cliError(loaded.error);
        return 1;
    }
    request.bandLimits = CliTransfer::bandLimitsOf(request.image);
    request.verify = options.verify;
    const SessionResult result = CliTransfer::run(options, request);
    if (!result.completed()) {
        // Mismatch lines go to stdout one per line, followed by an error that gives their count.
        if (result.failure == SessionMessageId::VerifyFailed) {
            for (const QString& line : result.mismatches)
                std::printf("%s\n", qPrintable(line));
            cliError(QStringLiteral("write failed: verify found %1 difference(s)").arg(result.mismatches.size()));
            return 1;
        }
        // Cancelled and other failed writes both exit 1, with different texts.
        cliError(result.outcome == SessionResult::Outcome::Cancelled ? QStringLiteral("write cancelled") : QStringLiteral("write failed"));
        return 1;
    }
    return 0;
}

CliVerbRegistration reg({"write", "--port DEVICE FILE [--retry N] [--force] [--verify]",
                         "writes a .dat file to the radio (the band-range warning stops it unless --force; --verify reads it back)",
                         writeToRadio});

} // namespace
