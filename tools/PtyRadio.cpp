#include "PtyRadio.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1.0e6;
}

void sleepUntilMs(double deadline)
{
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(deadline / 1000.0);
    ts.tv_nsec = static_cast<long>((deadline - static_cast<double>(ts.tv_sec) * 1000.0) * 1.0e6);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
}

} // namespace

PtyRadio::PtyRadio(const RadioImage& memory, VirtualRadioOptions options, bool paced)
    : radio_(memory, std::move(options))
    , paced_(paced)
{
}

PtyRadio::~PtyRadio()
{
    stop();
    if (slave_ >= 0)
        ::close(slave_);
    if (master_ >= 0)
        ::close(master_);
}

bool PtyRadio::open()
{
    char name[256] = {};
    if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
        error_ = QStringLiteral("openpty failed: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // Raw at once, so the terminal layer neither echoes nor translates a
    // byte. The slave stays open here as well: the master side then never
    // sees a hang-up between the program's transfers.
    termios raw{};
    tcgetattr(slave_, &raw);
    cfmakeraw(&raw);
    cfsetispeed(&raw, B9600);
    cfsetospeed(&raw, B9600);
    tcsetattr(slave_, TCSANOW, &raw);
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    devicePath_ = QString::fromLocal8Bit(name);
    return true;
}

void PtyRadio::start()
{
    stopping_ = false;
    thread_ = std::thread([this] { serve(stopping_); });
}

void PtyRadio::stop()
{
    stopping_ = true;
    if (thread_.joinable())
        thread_.join();
}

void PtyRadio::serve(const std::atomic<bool>& stopFlag)
{
    char buffer[512];
    while (!stopFlag) {
        pollfd fd{master_, POLLIN, 0};
        const int ready = ::poll(&fd, 1, 50);
        if (ready <= 0 || !(fd.revents & POLLIN))
            continue;
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n > 0)
            handleInput(QByteArray(buffer, static_cast<qsizetype>(n)));
    }
}

void PtyRadio::handleInput(const QByteArray& bytes)
{
    if (!paced_) {
        QByteArray reply;
        {
            std::lock_guard lock(mutex_);
            reply = radio_.receive(bytes);
        }
        if (!reply.isEmpty() && replyDelayMs_ > 0)
            sleepUntilMs(nowMs() + replyDelayMs_);
        send(reply);
        return;
    }
    // Paced: the bytes count as received once the line could have carried
    // them, and the reply goes out whole after its own line time. Whole
    // frames, not single bytes: a stall of this process must not tear gaps
    // into a reply that the program would take for a dead radio.
    sleepUntilMs(rx_.frameEndMs(nowMs(), bytes.size()));
    QByteArray reply;
    {
        std::lock_guard lock(mutex_);
        reply = radio_.receive(bytes);
    }
    send(reply);
}

void PtyRadio::send(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    if (paced_)
        sleepUntilMs(tx_.frameEndMs(nowMs(), bytes.size()));
    for (qsizetype i = 0; i < bytes.size();) {
        const ssize_t n = ::write(master_, bytes.constData() + i, static_cast<size_t>(bytes.size() - i));
        if (n > 0) {
            i += n;
        } else if (errno == EAGAIN) {
            pollfd fd{master_, POLLOUT, 0};
            ::poll(&fd, 1, 50);
        } else {
            return;
        }
    }
}

RadioImage PtyRadio::memory() const
{
    std::lock_guard lock(mutex_);
    return radio_.memory();
}

std::set<int> PtyRadio::writtenAddresses() const
{
    std::lock_guard lock(mutex_);
    return radio_.writtenAddresses();
}

int PtyRadio::wakeUpCount() const
{
    std::lock_guard lock(mutex_);
    return radio_.wakeUpCount();
}
