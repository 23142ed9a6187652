#pragma once

#include <QStringList>
#include <functional>

// Verbs of radioprog-cli. Each verb lives in its own verb_*.cpp and
// registers itself with a static CliVerbRegistration.
struct CliVerb {
    const char* name;
    const char* usage;   // arguments, e.g. "FILE"
    const char* summary; // one line for the help text
    // args excludes the program and the verb. Returns the exit status;
    // messages go to stderr, results to stdout.
    std::function<int(const QStringList& args)> run;
};

struct CliVerbRegistration {
    explicit CliVerbRegistration(CliVerb verb);
};

// Prints "radioprog-cli: <message>" to stderr.
void cliError(const QString& message);
