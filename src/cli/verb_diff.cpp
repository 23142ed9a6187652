/*
 * Registers the diff verb, which loads two images and prints imagediff's lines for them, one per
 * output line in UTF-8.
 */
#include "cli/CliVerb.h"
#include "codeplug/DatFile.h"
#include "editors/ImageDiff.h"

#include <cstdio>

namespace {

// Like diff(1): 0 when the images are equal, 1 when they differ, 2 on
// trouble.
int diffImages(const QStringList& args)
{
    QStringList files;
    bool chinese = false;
    // Options may appear anywhere among the file names. A lone "-" does not count as an option, so
    // it is taken as a file name.
    for (const QString& arg : args) {
        if (arg == QLatin1String("--chinese"))
            chinese = true;
        else if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            cliError(QStringLiteral("unknown option %1").arg(arg));
            return 2;
        } else
            files << arg;
    }
    if (files.size() != 2) {
        cliError(QStringLiteral("usage: diff [--chinese] A.dat B.dat"));
        return 2;
    }
    RadioImage before;
    RadioImage after;
    // Loads A, then B. A failure in either stops with status 2 before anything is compared.
    for (const auto& [path, image] : {std::pair{files[0], &before}, std::pair{files[1], &after}}) {
        const DatFile::Result loaded = DatFile::load(path, image);
        if (!loaded.ok) {
            cliError(loaded.error);
            return 2;
        }
    }
    const QStringList lines = imagediff::lines(before, after, chinese);
    for (const QString& line : lines)
        std::printf("%s\n", line.toUtf8().constData());
    // An empty list of lines means the images are equal, which gives status 0.
    return lines.isEmpty() ? 0 : 1;
}

CliVerbRegistration reg({"diff", "[--chinese] A.dat B.dat",
                         "prints every difference of two images by field name, A's value -> B's (exit 0 equal, 1 different, 2 trouble)",
                         diffImages});

} // namespace
