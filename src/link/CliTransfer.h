#pragma once

#include "link/CodeplugSession.h"

#include <QStringList>

// The shared part of "radioprog-cli read" and "radioprog-cli write":
// options, the port, the console host and the exit status.
namespace CliTransfer {

struct Options {
    QString port;       // --port: a device path or COMn
    QString outputFile; // -o (read)
    QString password;   // --password (read): the document's power-on password
    int retries = 0;    // --retry N
    bool force = false; // --force
    bool verify = false; // --verify (write)
    QStringList positional;
    QString error; // set when the arguments are wrong
};

Options parse(const QStringList& args);

// Band limits as the image's bytes 0x0FF0..0x0FF5 give them.
BandLimits bandLimitsOf(const RadioImage& image);

// Runs the session on the port named in options; messages and progress go
// to stderr. Returns the session's result.
SessionResult run(const Options& options, SessionRequest request);

} // namespace CliTransfer
