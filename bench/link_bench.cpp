// link-bench: times a full image read and write against the virtual radio
// paced at 9600 baud over a pseudo-terminal, and compares each with the
// time the line itself needs: every byte exchanged at 10 bits / 9600 baud
// plus the pauses the session takes on purpose.

#include "PtyRadio.h"
#include "codeplug/NewImage.h"
#include "link/CodeplugSession.h"
#include "link/SerialLink.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdlib>
#include <algorithm>
#include <cstdio>
#include <sched.h>
#include <vector>

namespace {

// Counts what goes over the line and the deliberate pauses.
class CountingLink : public RadioLink {
public:
    explicit CountingLink(RadioLink& inner)
        : inner_(inner)
    {
    }
    bool open(const TimeoutProfile& p) override { return inner_.open(p); }
    QString openError() const override { return inner_.openError(); }
    void close() override { inner_.close(); }
    bool write(const QByteArray& b) override
    {
        sent += b.size();
        return inner_.write(b);
    }
    bool read(int n, QByteArray* r) override
    {
        const bool ok = inner_.read(n, r);
        received += r->size();
        return ok;
    }
    void purge(Purge m) override { inner_.purge(m); }
    void sleepMs(int ms) override
    {
        pausesMs += ms;
        inner_.sleepMs(ms);
    }

    qint64 sent = 0;
    qint64 received = 0;
    qint64 pausesMs = 0;

private:
    RadioLink& inner_;
};

// Keeps quiet, and notes when each row was done.
class SilentHost : public SessionHost {
public:
    SilentHost() { clock.start(); }
    void setProgressRange(int) override {}
    void setProgress(int) override { rowDoneMs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1.0e6); }
    void setStatusText(const QString&) override {}
    MessageAnswer showMessage(const SessionMessage& m) override
    {
        if (m.id == SessionMessageId::Verified)
            return MessageAnswer::Ok;
        std::fprintf(stderr, "link-bench: %s\n", qPrintable(m.text));
        return MessageAnswer::Cancel;
    }
    bool cancelRequested() override { return false; }

    QElapsedTimer clock;
    std::vector<double> rowDoneMs;
};

struct Run {
    std::vector<double> rowMs; // time of each row after the first
    double sessionMs = 0;
    double boundMs = 0;
    qint64 sent = 0;
    qint64 received = 0;
    qint64 pausesMs = 0;
    double ratio() const { return sessionMs / boundMs; }
};

bool measureOnce(PtyRadio& radio, const SessionRequest& request, Run* run)
{
    SerialLink serial(radio.devicePath(), false);
    CountingLink link(serial);
    SilentHost host;
    CodeplugSession session(link, host, request);
    QElapsedTimer timer;
    timer.start();
    const SessionResult result = session.run();
    run->sessionMs = static_cast<double>(timer.nsecsElapsed()) / 1.0e6;
    run->sent = link.sent;
    run->received = link.received;
    run->pausesMs = link.pausesMs;
    run->boundMs = static_cast<double>(link.sent + link.received) * PtyRadio::ByteTimeMs + static_cast<double>(link.pausesMs);
    for (std::size_t i = 1; i < host.rowDoneMs.size(); ++i)
        run->rowMs.push_back(host.rowDoneMs[i] - host.rowDoneMs[i - 1]);
    return result.completed();
}

// Runs the session `rounds` times and prints the best and the median of
// the completed runs (a loaded machine can starve the virtual radio).
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

bool measure(const char* name, PtyRadio& radio, const SessionRequest& request, int rounds, double rowBoundMs)
{
    std::vector<Run> runs;
    std::vector<double> rowTimes;
    int failed = 0;
    for (int i = 0; i < rounds; ++i) {
        Run run;
        const bool completed = measureOnce(radio, request, &run);
        rowTimes.insert(rowTimes.end(), run.rowMs.begin(), run.rowMs.end());
        if (completed)
            runs.push_back(run);
        else
            ++failed;
    }
    // Rows are timed in failed runs too: a row shows the steady exchange,
    // free of the stalls that end a run on a busy virtual machine.
    const double rowMedian = median(rowTimes);
    std::printf("%-12s median row %.2f ms of %zu rows, row bound %.2f ms, row ratio %.3f\n", name, rowMedian, rowTimes.size(), rowBoundMs,
                rowMedian / rowBoundMs);
    if (runs.empty()) {
        std::printf("       no whole session completed in %d runs\n", rounds);
        return false;
    }
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.ratio() < b.ratio(); });
    const Run& best = runs.front();
    const Run& middle = runs[runs.size() / 2];
    std::printf("       bytes %5lld sent + %5lld received, line %7.1f ms + pauses %4lld ms = bound %7.1f ms\n"
                "       session best %7.1f ms (ratio %.3f), median %7.1f ms (ratio %.3f); %zu of %d runs completed\n",
                static_cast<long long>(best.sent), static_cast<long long>(best.received),
                static_cast<double>(best.sent + best.received) * PtyRadio::ByteTimeMs, static_cast<long long>(best.pausesMs), best.boundMs,
                best.sessionMs, best.ratio(), middle.sessionMs, middle.ratio(), runs.size(), rounds);
    return failed == 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    // Where allowed, run ahead of the compilers on a shared machine, so the
    // figures show the session and not the scheduler.
    sched_param priority{};
    priority.sched_priority = 10;
    const bool realtime = sched_setscheduler(0, SCHED_FIFO, &priority) == 0;

    RadioImage memory = makeDefaultImage();
    memory[0x0FD1] = 0x01;
    for (int i = 0; i < 0x0C18; ++i)
        memory[i] = static_cast<std::uint8_t>(i * 29);

    PtyRadio radio(memory, {}, true);
    if (!radio.open()) {
        std::fprintf(stderr, "link-bench: %s\n", qPrintable(radio.error()));
        return 2;
    }
    radio.start();

    SessionRequest read;
    read.direction = TransferDirection::Read;
    read.image = makeDefaultImage();
    SessionRequest write;
    write.direction = TransferDirection::Write;
    write.image = memory;

    std::printf("full image over a pseudo-terminal, virtual radio paced at 9600 baud (%.3f ms per byte), %d rounds, %s scheduling\n",
                PtyRadio::ByteTimeMs, rounds, realtime ? "real-time" : "normal");
    // A read row: two blocks of request 4 + reply 12 + two acknowledges.
    // A write row: two blocks of header 4 + data 8 + acknowledge, 1 ms
    // pause between header and data.
    const double readRowBound = 2 * (4 + 12 + 1 + 1) * PtyRadio::ByteTimeMs;
    const double writeRowBound = 2 * ((4 + 8 + 1) * PtyRadio::ByteTimeMs + 1.0);
    const bool readOk = measure("read", radio, read, rounds, readRowBound);
    const bool writeOk = measure("write", radio, write, rounds, writeRowBound);
    // Verify after write: the write, then every written block read back on
    // the same link (rows mix write rows and read-back rows).
    SessionRequest verified = write;
    verified.verify = true;
    const bool verifiedOk = measure("write+verify", radio, verified, rounds, writeRowBound);
    const bool ok = readOk && writeOk && verifiedOk;
    radio.stop();
    return ok ? 0 : 1;
}
