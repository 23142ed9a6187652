/*
 * Writes the image of a brand-new document to FILE: the default image, completed with radio type
 * 0, band limits and software-information bytes. An existing file is replaced only with --force.
 */
#include "cli/CliVerb.h"
#include "codeplug/BandLimitsCodec.h"
#include "codeplug/DatFile.h"
#include "codeplug/NewImage.h"

#include <QFileInfo>

namespace {

// The image the program saves for a brand-new document (radio type 0).
int runNew(const QStringList& args)
{
    QStringList files = args;
    // --force may stand anywhere and more than once. Every copy is removed before the single file
    // name is checked.
    const bool force = files.removeAll("--force") > 0;
    if (files.size() != 1) {
        cliError("usage: radioprog-cli new [--force] FILE");
        return 2;
    }
    const QString& path = files.first();
    // Exits 1 when the file already exists and --force was not given.
    if (QFileInfo::exists(path) && !force) {
        cliError(QStringLiteral("\"%1\" exists already; use --force to replace it").arg(path));
        return 1;
    }
    RadioImage image = makeDefaultImage();
    completeNewDocument(image, 0);
    const DatFile::Result result = DatFile::save(path, image);
    if (!result.ok) {
        cliError(result.error);
        return 1;
    }
    return 0;
}

const CliVerbRegistration registration({"new", "[--force] FILE", "write the image of a brand-new document to FILE", runNew});

} // namespace
