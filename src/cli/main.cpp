/*
 * Entry point of the command-line tool. Verbs register themselves into a list during static
 * initialisation; main picks a verb by its first argument and runs it with the remaining
 * arguments. Usage goes to stdout with status 0 when asked for, and to stderr with status 2 when
 * no verb or an unknown verb is given.
 */
#include "cli/CliVerb.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The function-local static is built on first use, so registrations made from other files' static
// objects work in any initialisation order.
std::vector<CliVerb>& verbs()
{
    static std::vector<CliVerb> list;
    return list;
}

void printUsage(FILE* out)
{
    std::fprintf(out, "usage: radioprog-cli <verb> [arguments]\n\nverbs:\n");
    // Sorts a copy so that help lists verbs alphabetically without reordering the registry.
    std::vector<CliVerb> sorted = verbs();
    std::sort(sorted.begin(), sorted.end(), [](const CliVerb& a, const CliVerb& b) { return std::strcmp(a.name, b.name) < 0; });
    for (const CliVerb& verb : sorted)
        std::fprintf(out, "  %s %s\n      %s\n", verb.name, verb.usage, verb.summary);
}

} // namespace

CliVerbRegistration::CliVerbRegistration(CliVerb verb)
{
    verbs().push_back(std::move(verb));
}

void cliError(const QString& message)
{
    std::fprintf(stderr, "radioprog-cli: %s\n", message.toLocal8Bit().constData());
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.first() == "-h" || args.first() == "--help" || args.first() == "help") {
        printUsage(args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? 2 : 0;
    }
    const QString name = args.takeFirst();
    for (const CliVerb& verb : verbs()) {
        if (name == QLatin1String(verb.name))
            return verb.run(args);
    }
    cliError(QStringLiteral("unknown verb \"%1\"").arg(name));
    printUsage(stderr);
    return 2;
}
