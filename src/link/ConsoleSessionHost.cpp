/*
 * Drives a session from a terminal or a log file. setProgressRange stores the total shown in each
 * progress line, setProgress draws the line, showMessage prints the text and answers from the
 * Policy, and cancelRequested polls an outside flag. On a terminal the progress line ends without
 * a newline, so lineOpen_ records it and finishLine, which showMessage calls first, ends it before
 * other text.
 */
#include "link/ConsoleSessionHost.h"

#include <unistd.h>

ConsoleSessionHost::ConsoleSessionHost(std::FILE* out, QString label, Policy policy, const std::atomic<bool>* interrupted)
    : out_(out)
    , label_(std::move(label))
    , policy_(policy)
    , interrupted_(interrupted)
{
}

void ConsoleSessionHost::setProgressRange(int maximum)
{
    maximum_ = maximum;
}

void ConsoleSessionHost::setProgress(int position)
{
    // One line redrawn on a terminal; every 32nd row in a log file.
    if (isatty(fileno(out_))) {
        std::fprintf(out_, "\r%s: %d/%d", qPrintable(label_), position, maximum_);
        lineOpen_ = true;
    } else if (position % 32 == 0 || position == maximum_) {
        std::fprintf(out_, "%s: %d/%d\n", qPrintable(label_), position, maximum_);
    }
    std::fflush(out_);
}

MessageAnswer ConsoleSessionHost::showMessage(const SessionMessage& message)
{
    finishLine();
    std::fprintf(out_, "%s\n", qPrintable(message.text.trimmed()));
    MessageAnswer answer = MessageAnswer::Ok;
    switch (message.buttons) {
    case MessageButtons::Ok:
        // An OK-only message returns here without printing an answer line.
        return MessageAnswer::Ok;
    case MessageButtons::RetryCancel:
        // Each Retry uses up one retry: with retries 2 the answers are Retry, Retry, then Cancel
        // from then on.
        answer = policy_.retries > 0 ? MessageAnswer::Retry : MessageAnswer::Cancel;
        if (answer == MessageAnswer::Retry)
            --policy_.retries;
        break;
    case MessageButtons::OkCancel:
        answer = policy_.force ? MessageAnswer::Ok : MessageAnswer::Cancel;
        break;
    }
    const char* name = answer == MessageAnswer::Retry ? "Retry" : answer == MessageAnswer::Ok ? "OK" : "Cancel";
    std::fprintf(out_, "  -> %s\n", name);
    return answer;
}

bool ConsoleSessionHost::cancelRequested()
{
    // Without a flag, this never asks for cancellation.
    return interrupted_ && interrupted_->load();
}

void ConsoleSessionHost::finishLine()
{
    if (lineOpen_) {
        std::fputc('\n', out_);
        lineOpen_ = false;
    }
}
