/*
 * Runs radioprog-cli from the build directory and waits up to 60 seconds. It returns the exit
 * code, or -1 if the process did not end normally, along with stdout and stderr decoded in the
 * local 8-bit encoding.
 */
#pragma once

#include "TestSupport.h"

#include <QProcess>
#include <QStringList>

// Runs radioprog-cli from the build and collects what it printed.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

inline CliRun runCli(const QStringList& arguments)
{
    QProcess process;
    process.start(testsupport::binDir() + "/radioprog-cli", arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}
