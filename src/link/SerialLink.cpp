#include "link/SerialLink.h"

#include "link/PortDiagnosis.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

namespace {

QString pick(bool chinese, const char* english, const char* chineseUtf8)
{
    return QString::fromUtf8(chinese ? chineseUtf8 : english);
}

bool configureLine(QSerialPort& port)
{
    // DTR/RTS and flow control are left as the driver has them; a
    // pseudo-terminal refuses the modem lines, which is harmless.
    return port.setBaudRate(QSerialPort::Baud9600) && port.setDataBits(QSerialPort::Data8)
        && port.setParity(QSerialPort::NoParity) && port.setStopBits(QSerialPort::OneStop);
}

} // namespace

SerialLink::SerialLink(const QString& devicePath, bool chinese)
    : devicePath_(devicePath)
    , chinese_(chinese)
{
}

SerialLink::~SerialLink()
{
    close();
}

bool SerialLink::open(const TimeoutProfile& profile)
{
    close();
    profile_ = profile;
    openError_.clear();
    lastCallWasWrite_ = false;
    inputBeforeWrite_ = 0;
    auto port = std::make_unique<QSerialPort>();
    port->setPortName(devicePath_);
    if (!port->open(QIODevice::ReadWrite)) {
        openError_ = describeOpenFailure(devicePath_, port->error(), port->errorString(), chinese_);
        return false;
    }
    port->setReadBufferSize(1024);
    configureLine(*port);
    port->clearError();
    port_ = std::move(port);
    return true;
}

void SerialLink::close()
{
    if (port_) {
        port_->close();
        port_.reset();
    }
}

bool SerialLink::write(const QByteArray& bytes)
{
    if (!port_)
        return false;
    if (!lastCallWasWrite_) {
        // Take in what has arrived so far: it is older than this frame.
        port_->waitForReadyRead(0);
        port_->clearError();
        inputBeforeWrite_ = port_->bytesAvailable();
    }
    lastCallWasWrite_ = true;
    if (port_->write(bytes) != bytes.size())
        return false;
    QDeadlineTimer deadline(profile_.writeBudgetMs(static_cast<int>(bytes.size())));
    while (port_->bytesToWrite() > 0) {
        if (!port_->waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
            break;
    }
    if (port_->bytesToWrite() > 0) {
        port_->clearError();
        return false;
    }
    return true;
}

bool SerialLink::read(int count, QByteArray* received)
{
    received->clear();
    lastCallWasWrite_ = false;
    if (!port_)
        return false;
    // The total budget runs from the call; the interval limit applies only
    // between bytes, so the first byte may take the whole budget.
    QDeadlineTimer total(profile_.readBudgetMs(count));
    while (received->size() < count) {
        if (port_->bytesAvailable() > 0) {
            received->append(port_->read(count - received->size()));
            continue;
        }
        const qint64 left = total.remainingTime();
        if (left <= 0)
            break;
        const int wait = received->isEmpty() ? static_cast<int>(left) : static_cast<int>(std::min<qint64>(left, profile_.intervalMs));
        if (!port_->waitForReadyRead(wait)) {
            // A time-out (no first byte within the budget, or too long a gap
            // after the last byte) ends the read with what has arrived.
            const bool timedOut = port_->error() == QSerialPort::TimeoutError;
            port_->clearError();
            if (timedOut)
                break;
            return false;
        }
    }
    return true;
}

void SerialLink::purge(Purge)
{
    if (!port_)
        return;
    // Only the input is cleared. write() returns once its bytes are handed
    // to the driver, and they count as sent: clearing the output queue
    // would throw away a frame the radio has not yet seen (on a
    // pseudo-terminal at once, on a USB adapter when it is slow).
    //
    // A purge that directly follows a write drops only the input that was
    // there before the write. On the line the answer to the frame cannot
    // be back yet at that moment; when the program was held up for a
    // millisecond after the write it may be, and it must not be lost.
    if (lastCallWasWrite_) {
        port_->read(inputBeforeWrite_);
        inputBeforeWrite_ = 0;
    } else {
        port_->clear(QSerialPort::Input);
    }
    lastCallWasWrite_ = false;
    port_->clearError();
}

void SerialLink::sleepMs(int ms)
{
    lastCallWasWrite_ = false;
    QThread::msleep(static_cast<unsigned long>(ms));
}

bool SerialLink::canOpen(const QString& devicePath)
{
    if (devicePath.isEmpty())
        return false;
    QSerialPort port;
    port.setPortName(devicePath);
    if (!port.open(QIODevice::ReadWrite))
        return false;
    port.close();
    return true;
}

QString SerialLink::describeOpenFailure(const QString& devicePath, QSerialPort::SerialPortError error,
                                        const QString& systemText, bool chinese)
{
    const QFileInfo info(devicePath);
    const DeviceFacts facts{info.exists(), info.isReadable() && info.isWritable(), info.group()};
    const QString reason = explainOpenFailure(devicePath, error, systemText, facts, chinese);
    // The reason already says that the device is missing or not a device.
    QList<PortFinding> findings = diagnosePort(gatherPortFacts(devicePath), chinese);
    findings.removeIf([](const PortFinding& finding) {
        return finding.problem == PortProblem::Missing || finding.problem == PortProblem::NotADevice;
    });
    return findings.isEmpty() ? reason : reason + QLatin1Char('\n') + formatFindings(findings);
}

QString SerialLink::noAnswerHint() const
{
    // Only what could stop the answer on an open port: a second holder, a
    // braille service or the modem manager. Nothing found, nothing said.
    QList<PortFinding> findings = diagnosePort(gatherPortFacts(devicePath_), chinese_);
    findings.removeIf([](const PortFinding& finding) {
        return finding.problem != PortProblem::HeldByProcess && finding.problem != PortProblem::BrailleService
            && finding.problem != PortProblem::ModemManager;
    });
    return formatFindings(findings);
}

QString SerialLink::explainOpenFailure(const QString& devicePath, QSerialPort::SerialPortError error, const QString& systemText,
                                       const DeviceFacts& facts, bool chinese)
{
    if (error == QSerialPort::DeviceNotFoundError || !facts.exists)
        return pick(chinese, "The device %1 does not exist.", "设备 %1 不存在。").arg(devicePath);
    if (error == QSerialPort::PermissionError) {
        // QSerialPort reports a lock held by another program as a permission
        // error too; a device we may read and write is simply in use.
        if (facts.readWrite)
            return pick(chinese, "The device %1 is in use by another program.", "设备 %1 正被其他程序使用。").arg(devicePath);
        const QString group = facts.group.isEmpty() ? QStringLiteral("dialout") : facts.group;
        return pick(chinese,
                    "Permission denied for %1: the user must be in the group that owns the device (%2; dialout on Debian).",
                    "无权访问 %1：用户必须属于拥有该设备的组（%2；Debian 上为 dialout）。")
            .arg(devicePath, group);
    }
    return QStringLiteral("%1: %2").arg(devicePath, systemText);
}
