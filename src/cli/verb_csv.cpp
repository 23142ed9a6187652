/*
 * Registers the export-csv and import-csv verbs, which move a .dat image's channel table to and
 * from CSV text through channelcsv. Export loads the image and writes the CSV atomically. Import
 * loads the image and the CSV, and saves the resulting image only when the whole import succeeds.
 * Status 2 means wrong arguments; status 1 means a load, read, import or write failure.
 */
#include "channels/ChannelCsv.h"
#include "cli/CliVerb.h"
#include "app/AtomicFile.h"
#include "codeplug/DatFile.h"

#include <QFile>
#include <cstdio>
#include <string>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    std::string error;
    // QFile::encodeName gives the path in the file system's byte encoding for the std::string
    // interface.
    if (writeFileAtomically(QFile::encodeName(path).toStdString(), std::string_view(bytes.constData(), std::size_t(bytes.size())), &error))
        return true;
    cliError(QStringLiteral("cannot write %1: %2").arg(path, QString::fromLocal8Bit(error.c_str())));
    return false;
}

int runExport(const QStringList& args)
{
    if (args.size() != 2) {
        cliError("usage: radioprog-cli export-csv IMAGE.dat OUT.csv");
        return 2;
    }
    RadioImage image;
    if (const DatFile::Result result = DatFile::load(args.at(0), &image); !result.ok) {
        cliError(result.error);
        return 1;
    }
    return writeFile(args.at(1), channelcsv::exportChannels(image)) ? 0 : 1;
}

int runImport(const QStringList& args)
{
    QStringList rest = args;
    QString output;
    // -o may appear anywhere. It is removed along with its file name before the positional
    // arguments are counted, so "IMAGE.dat -o OUT.dat IN.csv" is accepted.
    if (const qsizetype at = rest.indexOf(QStringLiteral("-o")); at >= 0) {
        if (at + 1 >= rest.size()) {
            cliError("-o needs a file name");
            return 2;
        }
        output = rest.at(at + 1);
        rest.remove(at, 2);
    }
    if (rest.size() != 2) {
        cliError("usage: radioprog-cli import-csv IMAGE.dat IN.csv [-o OUT.dat]");
        return 2;
    }
    // Without -o, the input image file itself is overwritten.
    if (output.isEmpty())
        output = rest.at(0);
    RadioImage image;
    if (const DatFile::Result result = DatFile::load(rest.at(0), &image); !result.ok) {
        cliError(result.error);
        return 1;
    }
    QFile file(rest.at(1));
    if (!file.open(QIODevice::ReadOnly)) {
        cliError(QStringLiteral("cannot read %1: %2").arg(rest.at(1), file.errorString()));
        return 1;
    }
    const channelcsv::Imported imported = channelcsv::importChannels(image, file.readAll());
    if (!imported.ok()) {
        // Every listed error is printed in English, prefixed with the CSV path. importChannels
        // caps the list at its default of 50.
        for (const channelcsv::Error& error : imported.errors)
            cliError(QStringLiteral("%1: %2").arg(rest.at(1), channelcsv::errorText(error, false)));
        cliError("nothing was imported");
        return 1;
    }
    const DatFile::Result saved = DatFile::save(output, *imported.image);
    if (!saved.ok) {
        cliError(saved.error);
        return 1;
    }
    std::printf("%d channels imported into %s\n", imported.channels, output.toLocal8Bit().constData());
    return 0;
}

const CliVerbRegistration exportVerb({"export-csv", "IMAGE.dat OUT.csv", "write the channels of IMAGE.dat as a CSV file", runExport});
const CliVerbRegistration importVerb({"import-csv", "IMAGE.dat IN.csv [-o OUT.dat]",
                                      "replace the channels of IMAGE.dat (or write OUT.dat) with those of a CSV file", runImport});

} // namespace
