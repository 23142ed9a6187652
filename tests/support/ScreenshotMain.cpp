/*
 * Runs a screenshot program: it picks the offscreen platform unless QT_QPA_PLATFORM is already
 * set, creates the output folder and calls render once per language. Because the two runs are
 * joined with &&, a missing English bundle skips the Chinese run; either failure returns 1.
 */
#include "ScreenshotMain.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

namespace {

// Our bundle, and for Chinese also Qt's own texts, as the program loads them.
bool renderIn(bool chinese, const QString& binDir, const QDir& out, RenderLanguage render)
{
    QTranslator ours;
    const QString bundle = binDir + (chinese ? QStringLiteral("/Chinese.qm") : QStringLiteral("/English.qm"));
    // A missing bundle is fatal, because the screenshots would show untranslated text.
    if (!ours.load(bundle)) {
        std::fprintf(stderr, "cannot load %s: build the program first\n", qPrintable(bundle));
        return false;
    }
    QApplication::installTranslator(&ours);
    QTranslator qt;
    // Qt's own Chinese texts are optional: if they fail to load, rendering goes on without them.
    if (chinese && qt.load(QStringLiteral("qt_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qt);
    render(chinese, binDir, out);
    // Both translators are local, so they are removed before they go out of scope.
    QApplication::removeTranslator(&qt);
    QApplication::removeTranslator(&ours);
    return true;
}

} // namespace

int screenshotMain(int argc, char** argv, RenderLanguage render)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    out.mkpath(QStringLiteral("."));
    const QString binDir = QStringLiteral(RADIO_BIN_DIR);
    return renderIn(false, binDir, out, render) && renderIn(true, binDir, out, render) ? 0 : 1;
}
