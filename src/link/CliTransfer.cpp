/*
 * Handles the command-line side of a transfer. parse turns the arguments into Options, and
 * bandLimitsOf reads the band edges stored in an image. run resolves the port name to a device and
 * builds the serial link and a console host on stderr. It then runs a CodeplugSession while Ctrl+C
 * sets a flag that the host checks.
 */
#include "link/CliTransfer.h"

#include "link/ConsoleSessionHost.h"
#include "link/PortDevices.h"
#include "link/PortNames.h"
#include "link/RadioFrames.h"
#include "link/SerialLink.h"

#include <atomic>
#include <csignal>

namespace {

// Set by the SIGINT handler and handed to the console host. It is atomic so the handler's write is
// seen by the session's cancel checks.
std::atomic<bool> interrupted{false};

void onInterrupt(int)
{
    interrupted = true;
}

} // namespace

namespace CliTransfer {

Options parse(const QStringList& args)
{
    Options options;
    // Value-taking options are checked for a following argument before it is consumed. A lone "-"
    // counts as positional because of the size check. When an option is given twice, the later
    // value wins. "--retry -1" converts fine but is rejected for being negative.
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if ((arg == "--port" || arg == "-o" || arg == "--retry" || arg == "--password") && !hasValue) {
            options.error = QStringLiteral("%1 needs a value").arg(arg);
            return options;
        }
        if (arg == "--port") {
            options.port = args[++i];
        } else if (arg == "-o") {
            options.outputFile = args[++i];
        } else if (arg == "--password") {
            options.password = args[++i];
        } else if (arg == "--retry") {
            bool ok = false;
            options.retries = args[++i].toInt(&ok);
            if (!ok || options.retries < 0) {
                options.error = QStringLiteral("--retry needs a count of retries");
                return options;
            }
        } else if (arg == "--force") {
            options.force = true;
        } else if (arg == "--verify") {
            options.verify = true;
        } else if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            options.error = QStringLiteral("unknown option %1").arg(arg);
            return options;
        } else {
            options.positional.append(arg);
        }
    }
    // Reached only when no earlier error returned, so a missing port is reported last.
    if (options.port.isEmpty())
        options.error = QStringLiteral("--port DEVICE is required (a device path such as /dev/ttyUSB0, or COM1..COM16)");
    return options;
}

BandLimits bandLimitsOf(const RadioImage& image)
{
    // The decoded edges are in MHz and the limits in 10 Hz units. An edge of 400 becomes
    // 40,000,000.
    constexpr std::int32_t TenHzPerMHz = 100000;
    const auto vhf = RadioFrames::decodeBandEdges(image[0x0FF0], image[0x0FF1], image[0x0FF2]);
    const auto uhf = RadioFrames::decodeBandEdges(image[0x0FF3], image[0x0FF4], image[0x0FF5]);
    return {vhf.low * TenHzPerMHz, vhf.high * TenHzPerMHz, uhf.low * TenHzPerMHz, uhf.high * TenHzPerMHz};
}

SessionResult run(const Options& options, SessionRequest request)
{
    const QMap<int, QString> devices = portDevicesBesideProgram();
    const QString device = PortMap([devices](int number) { return devices.value(number); }).resolve(options.port);
    SerialLink link(device, false);
    const QString label = request.direction == TransferDirection::Read ? SessionTexts::readTitle(false) : SessionTexts::writeTitle(false);
    ConsoleSessionHost host(stderr, label, {options.retries, options.force}, &interrupted);
    // Cleared before the handler goes in, so an interrupt left over from an earlier run cannot
    // cancel this one.
    interrupted = false;
    auto previous = std::signal(SIGINT, onInterrupt);
    CodeplugSession session(link, host, std::move(request));
    SessionResult result = session.run();
    // The previous SIGINT handler is put back once the session has ended.
    std::signal(SIGINT, previous);
    host.finishLine();
    return result;
}

} // namespace CliTransfer
