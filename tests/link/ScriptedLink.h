#pragma once

#include "VirtualRadio.h"
#include "link/CodeplugSession.h"
#include "link/RadioLink.h"

#include <QStringList>
#include <atomic>
#include <functional>
#include <mutex>

// An in-process link to a VirtualRadio: what the session writes goes to the
// radio, and the radio's answer is on its way until the session next waits
// (reads or sleeps), so a purge right after a write does not lose it, as on
// a real line. A read takes what has arrived and never waits, like a read
// that ran out of time. Every call is logged.
class ScriptedLink : public RadioLink {
public:
    explicit ScriptedLink(const RadioImage& memory, VirtualRadioOptions options = {})
        : radio(memory, std::move(options))
    {
    }

    bool open(const TimeoutProfile&) override
    {
        log("open");
        if (!openError_.isEmpty())
            return false;
        isOpen = true;
        return true;
    }
    QString openError() const override { return openError_; }
    void close() override
    {
        log("close");
        isOpen = false;
    }
    bool write(const QByteArray& bytes) override
    {
        log("write " + bytes.toHex(' '));
        QByteArray reply = radio.receive(bytes);
        if (replyFilter)
            reply = replyFilter(reply);
        inFlight_ += reply;
        return true;
    }
    bool read(int count, QByteArray* received) override
    {
        arrive();
        *received = pending_.left(count);
        pending_.remove(0, received->size());
        log(QStringLiteral("read %1 -> %2").arg(count).arg(QString::fromLatin1(received->toHex(' '))));
        return true;
    }
    void purge(Purge mask) override
    {
        log(QStringLiteral("purge %1").arg(static_cast<int>(mask), 2, 16, QLatin1Char('0')));
        pending_.clear();
    }
    void sleepMs(int ms) override
    {
        arrive();
        log(QStringLiteral("sleep %1").arg(ms));
    }

    void failOpen(const QString& reason) { openError_ = reason; }
    // How many entries of the log start with prefix.
    int count(const QString& prefix) const
    {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (const QString& entry : events)
            n += entry.startsWith(prefix) ? 1 : 0;
        return n;
    }
    QStringList eventLog() const
    {
        std::lock_guard lock(mutex_);
        return events;
    }

    VirtualRadio radio;
    // Rewrites the radio's answers on their way back (damaged replies).
    std::function<QByteArray(const QByteArray&)> replyFilter;
    bool isOpen = false;

private:
    void arrive()
    {
        pending_ += inFlight_;
        inFlight_.clear();
    }
    void log(const QString& entry)
    {
        std::lock_guard lock(mutex_);
        events.append(entry);
    }

    mutable std::mutex mutex_;
    QStringList events;
    QByteArray pending_;
    QByteArray inFlight_;
    QString openError_;
};

// Records what the session shows and answers its questions from a list.
class RecordingHost : public SessionHost {
public:
    void setProgressRange(int maximum) override { progressMax = maximum; }
    void setProgress(int position) override { progress.append(position); }
    void setStatusText(const QString& text) override { statusTexts.append(text); }
    MessageAnswer showMessage(const SessionMessage& message) override
    {
        messages.append(message);
        if (onMessage)
            onMessage(message);
        if (answers.isEmpty())
            return message.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
        return answers.takeFirst();
    }
    bool cancelRequested() override
    {
        ++cancelChecks;
        return cancelWhen && cancelWhen(*this);
    }

    int progressMax = -1;
    QList<int> progress;
    QStringList statusTexts;
    QList<SessionMessage> messages;
    QList<MessageAnswer> answers;
    int cancelChecks = 0;
    std::function<bool(const RecordingHost&)> cancelWhen;
    std::function<void(const SessionMessage&)> onMessage;
};
