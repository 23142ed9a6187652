// Renders the PrintList and printer dialogs offscreen in English and Chinese for a look
// by eye: print_screenshots <output folder>. Uses the language bundles in the
// build's bin folder.
#include "app/ProgramState.h"
#include "print/PrintListDlg.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QDir>
#include <QTranslator>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    const QString binDir = QStringLiteral(RADIO_BIN_DIR);
    for (bool chinese : {false, true}) {
        programState().chinese = chinese;
        QTranslator translator;
        if (!translator.load(binDir + (chinese ? "/Chinese.qm" : "/English.qm")))
            return 1;
        QApplication::installTranslator(&translator);
        CPrintListDlg dialog(3);
        dialog.show();
        QApplication::processEvents();
        dialog.grab().save(out.filePath(chinese ? "printlist_zh.png" : "printlist_en.png"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(QStringLiteral("Untitled"));
        QPrintDialog print(&printer);
        print.show();
        QApplication::processEvents();
        print.grab().save(out.filePath(chinese ? "printdialog_zh.png" : "printdialog_en.png"));
        QApplication::removeTranslator(&translator);
    }
    return 0;
}
