// radioprog-cli service-read / service-write: the calibration ranges of
// Param Adjust ("param") and Squelch Tuning ("squelch"), behind the service
// password. Every write keeps the radio's range in the backup folder first.

#include "app/AtomicFile.h"
#include "app/ServicePassword.h"
#include "cli/CliVerb.h"
#include "codeplug/DatFile.h"
#include "link/ConsoleSessionHost.h"
#include "link/PortDevices.h"
#include "link/PortNames.h"
#include "link/SerialLink.h"
#include "link/ServiceBackup.h"
#include "link/ServiceSession.h"

#include <QFile>
#include <optional>

namespace {

// Holds the options shared by service-read and service-write. parse fills them, and each verb
// rejects the ones it does not take.
struct Options {
    QString port;
    QString password;
    QString output;     // service-read -o: a backup-format file
    QString datFile;    // service-read --dat: the range goes into this .dat
    QString fromBackup; // service-write --from-backup
    // Arguments not starting with "-": the range name and, for service-write, the .dat path.
    QStringList positional;
    // Holds the first problem parse met. Empty means the options passed every check in parse.
    QString error;
};

// Each option in valued consumes the next argument, even one that begins with "-". Parsing stops
// at the first missing value or unknown option. Only when the whole list has been read are --port
// and the service password checked, port first, so one error is reported at a time.
Options parse(const QStringList& args)
{
    Options options;
    const QStringList valued = {"--port", "--password", "-o", "--dat", "--from-backup"};
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (valued.contains(arg)) {
            // An option such as "--port" given as the last argument has no value, and parsing ends
            // with this error.
            if (i + 1 >= args.size()) {
                options.error = QStringLiteral("%1 needs a value").arg(arg);
                return options;
            }
            const QString value = args[++i];
            if (arg == "--port")
                options.port = value;
            else if (arg == "--password")
                options.password = value;
            else if (arg == "-o")
                options.output = value;
            else if (arg == "--dat")
                options.datFile = value;
            else
                options.fromBackup = value;
        } else if (arg.startsWith(u'-') && arg.size() > 1) {
            options.error = QStringLiteral("unknown option %1").arg(arg);
            return options;
        } else {
            options.positional << arg;
        }
    }
    // These checks run after the loop, so they apply to both verbs. The password must satisfy
    // servicepassword::matches, and an absent password gets its own message.
    if (options.port.isEmpty())
        options.error = QStringLiteral("--port DEVICE is required (a device path such as /dev/ttyUSB0, or COM1..COM16)");
    else if (!servicepassword::matches(options.password))
        options.error = options.password.isEmpty() ? QStringLiteral("--password: the service password is required")
                                                   : QStringLiteral("--password: wrong service password");
    return options;
}

// Maps the positional name to a service range. An empty or unknown name yields nullopt; this
// includes the empty string that value(0) gives when there are no positional arguments.
std::optional<ServiceRange> rangeNamed(const QString& name)
{
    if (name == QLatin1String("param"))
        return serviceranges::ParamAdjust;
    if (name == QLatin1String("squelch"))
        return serviceranges::SquelchTuning;
    return std::nullopt;
}

// The port text is resolved by PortMap::resolve, using the same number-to-device table that the
// ports verb lists.
SerialLink linkFor(const Options& options)
{
    const QMap<int, QString> devices = portDevicesBesideProgram();
    return SerialLink(PortMap([devices](int number) { return devices.value(number); }).resolve(options.port), false);
}

// service-read takes one range name and exactly one of -o or --dat. The .dat file is loaded before
// the radio is contacted, so a bad file fails without a session. On success the range goes either
// into a backup-format file or into the image, which is then saved back over the same .dat file.
int serviceRead(const QStringList& args)
{
    const Options options = parse(args);
    const std::optional<ServiceRange> range = rangeNamed(options.positional.value(0));
    if (!options.error.isEmpty() || options.positional.size() != 1 || !range
        || options.output.isEmpty() == options.datFile.isEmpty()) {
        cliError(options.error.isEmpty() ? QStringLiteral("usage: service-read --port DEVICE --password PASSWORD (param|squelch) (-o FILE | --dat FILE)")
                                         : options.error);
        return 2;
    }
    RadioImage image;
    if (!options.datFile.isEmpty()) {
        const DatFile::Result loaded = DatFile::load(options.datFile, &image);
        if (!loaded.ok) {
            cliError(loaded.error);
            return 1;
        }
    }
    SerialLink link = linkFor(options);
    ConsoleSessionHost host(stderr, QStringLiteral("Service read"), {});
    const ServiceResult result = ServiceSession(link, host, false).read(*range);
    if (!result.ok) {
        cliError(QStringLiteral("service read failed; nothing was stored"));
        return 1;
    }
    if (!options.output.isEmpty()) {
        const QByteArray bytes = ServiceBackup::encode({*range, *result.data});
        std::string reason;
        // Writes through writeFileAtomically, with the path converted by QFile::encodeName. On
        // failure, the reason it reports is shown.
        if (!writeFileAtomically(QFile::encodeName(options.output).toStdString(), std::string_view(bytes.constData(), bytes.size()), &reason)) {
            cliError(QStringLiteral("cannot write %1: %2").arg(options.output, QString::fromStdString(reason)));
            return 1;
        }
        return 0;
    }
    // Only this step changes the image: applyServiceRead puts the read values into it, and the
    // whole image is saved.
    applyServiceRead(result, *range, image);
    const DatFile::Result saved = DatFile::save(options.datFile, image);
    if (!saved.ok) {
        cliError(saved.error);
        return 1;
    }
    return 0;
}

// service-write takes either a range name and a .dat file, or --from-backup alone, in which case
// the range comes from the backup itself. The -o and --dat options of service-read are refused.
// serviceWriteWithBackup keeps the radio's current values in ServiceBackup's default folder.
int serviceWrite(const QStringList& args)
{
    const Options options = parse(args);
    const bool fromBackup = !options.fromBackup.isEmpty();
    std::optional<ServiceRange> range = rangeNamed(options.positional.value(0));
    // With --from-backup no positional argument is allowed. Otherwise both a valid range name and
    // a file are needed.
    const bool shapeOk = fromBackup ? options.positional.isEmpty() : options.positional.size() == 2 && range;
    if (!options.error.isEmpty() || !shapeOk || !options.output.isEmpty() || !options.datFile.isEmpty()) {
        cliError(options.error.isEmpty() ? QStringLiteral("usage: service-write --port DEVICE --password PASSWORD (param|squelch) FILE.dat\n"
                                                          "       service-write --port DEVICE --password PASSWORD --from-backup FILE")
                                         : options.error);
        return 2;
    }
    RadioImage image;
    if (fromBackup) {
        QString error;
        const std::optional<ServiceBackup::Contents> backup = ServiceBackup::load(options.fromBackup, &error);
        if (!backup) {
            cliError(QStringLiteral("%1: %2").arg(options.fromBackup, error));
            return 1;
        }
        range = backup->range;
        // The image is otherwise default-constructed. Only the range's bytes, from range->start
        // onward, are taken from the backup data.
        std::copy_n(reinterpret_cast<const std::uint8_t*>(backup->data.constData()), backup->range.size(), image.data() + range->start);
    } else {
        const DatFile::Result loaded = DatFile::load(options.positional[1], &image);
        if (!loaded.ok) {
            cliError(loaded.error);
            return 1;
        }
    }
    SerialLink link = linkFor(options);
    ConsoleSessionHost host(stderr, QStringLiteral("Service write"), {});
    const GuardedWriteResult result = serviceWriteWithBackup(link, host, false, *range, image, ServiceBackup::defaultFolder());
    // The backup path is printed whenever a backup was made, before the write's outcome is
    // checked.
    if (!result.backupPath.isEmpty())
        std::fprintf(stderr, "backup of the radio's values: %s\n", qPrintable(result.backupPath));
    if (!result.write.ok) {
        cliError(QStringLiteral("service write failed"));
        return 1;
    }
    return 0;
}

CliVerbRegistration readVerb({"service-read", "--port DEVICE --password PASSWORD (param|squelch) (-o FILE | --dat FILE.dat)",
                              "reads the Param Adjust or Squelch Tuning values from the radio into a backup file or a .dat image",
                              serviceRead});
CliVerbRegistration writeVerb({"service-write", "--port DEVICE --password PASSWORD ((param|squelch) FILE.dat | --from-backup FILE)",
                               "writes the Param Adjust or Squelch Tuning values to the radio, keeping its values in the backup folder first",
                               serviceWrite});

} // namespace
