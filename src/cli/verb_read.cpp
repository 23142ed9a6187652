/*
 * Reads the whole image from a radio through CliTransfer and saves it as a .dat file. The request
 * starts from the default image, optionally carrying six password characters. Only after a
 * completed session that returns an image is a backup copy kept and the output file written, so a
 * failed or cancelled read writes nothing.
 */
#include "cli/CliVerb.h"
#include "codeplug/DatFile.h"
#include "codeplug/ImageBackups.h"
#include "codeplug/NewImage.h"
#include "link/CliTransfer.h"

#include <cstdio>

namespace {

int readFromRadio(const QStringList& args)
{
    const CliTransfer::Options options = CliTransfer::parse(args);
    // A read needs -o FILE and takes no positional arguments.
    if (!options.error.isEmpty() || options.outputFile.isEmpty() || !options.positional.isEmpty()) {
        cliError(options.error.isEmpty() ? QStringLiteral("usage: read --port DEVICE -o FILE [--retry N] [--password DIGITS]") : options.error);
        return 2;
    }
    SessionRequest request;
    request.direction = TransferDirection::Read;
    request.image = makeDefaultImage();
    if (!options.password.isEmpty()) {
        const QByteArray digits = options.password.toLatin1();
        // Only the length is checked here. The six Latin-1 bytes are copied, one each, into the
        // image from 0x0FE2 onward.
        if (digits.size() != 6) {
            cliError("--password takes the six digits of the power-on password");
            return 2;
        }
        for (int i = 0; i < 6; ++i)
            request.image[0x0FE2 + i] = static_cast<std::uint8_t>(digits[i]);
    }
    const SessionResult result = CliTransfer::run(options, request);
    // The session must have completed and returned an image. A cancel and any other failure give
    // different messages, and both exit 1.
    if (!result.completed() || !result.image) {
        cliError(result.outcome == SessionResult::Outcome::Cancelled ? QStringLiteral("read cancelled; no file written")
                                                                      : QStringLiteral("read failed; no file written"));
        return 1;
    }
    // The backup comes first and never decides the outcome.
    const ImageBackups::Result backup = ImageBackups().save(*result.image);
    if (backup.ok)
        std::fprintf(stderr, "%s\n", qPrintable(backuptexts::saved(backup.path, false)));
    else
        cliError(backuptexts::failed(backup.error, false));
    // Exits 1 only when the .dat file cannot be saved.
    const DatFile::Result saved = DatFile::save(options.outputFile, *result.image);
    if (!saved.ok) {
        cliError(saved.error);
        return 1;
    }
    return 0;
}

CliVerbRegistration reg({"read", "--port DEVICE -o FILE [--retry N] [--password DIGITS]",
                         "reads the whole image from the radio into a .dat file (written only after a complete read)", readFromRadio});

} // namespace
