#pragma once

#include "link/RadioLink.h"
#include "link/TransferController.h"

#include <functional>

class QWidget;

// Runs one service transfer the way the whole-image session runs: on a
// worker thread, so the dialog keeps repainting, while the dialog takes no
// input until the transfer is over. The transfer's message boxes are shown
// on the user-interface thread, in order, while the worker waits.
namespace ServiceTransferRunner {

using Job = std::function<void(RadioLink& link, SessionHost& host)>;

void run(QWidget* parent, const Job& job);

// Seams for tests: the link of the next transfers (default: the serial port
// of the current port number) and how messages are shown.
void setLinkFactory(TransferController::LinkFactory factory);
void setMessagePresenter(TransferController::MessagePresenter presenter);

} // namespace ServiceTransferRunner
