#pragma once

#include "link/CodeplugSession.h"

#include <atomic>
#include <cstdio>

// Runs a session without windows (radioprog-cli): progress as one line on a
// stream, messages as text, and the questions answered by fixed rules.
class ConsoleSessionHost : public SessionHost {
public:
    struct Policy {
        // How many times a Retry/Cancel prompt is answered Retry before Cancel.
        int retries = 0;
        // Answer OK/Cancel prompts (the band-range warning) with OK.
        bool force = false;
    };

    ConsoleSessionHost(std::FILE* out, QString label, Policy policy, const std::atomic<bool>* interrupted = nullptr);

    void setProgressRange(int maximum) override;
    void setProgress(int position) override;
    void setStatusText(const QString&) override {}
    MessageAnswer showMessage(const SessionMessage& message) override;
    bool cancelRequested() override;

    // Ends the progress line, if one is showing.
    void finishLine();

private:
    std::FILE* out_;
    QString label_;
    Policy policy_;
    const std::atomic<bool>* interrupted_;
    int maximum_ = 0;
    bool lineOpen_ = false;
};
