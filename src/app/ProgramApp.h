#pragma once

#include "app/CommandIds.h"
#include "base/IniFile.h"
#include "app/SplashWnd.h"
#include "app/UserPrompts.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>

class CMainFrame;
class CProgramDoc;
class CProgramView;
class CChildFrame;
class QPrinter;

// The application object: start-up (settings file, language, language
// bundle, main frame, first document) and shut-down, the document list, and
// the commands New, Open, Save, Save As, Close, Print Setup and Exit. It
// lives beside the QApplication that main() creates.
class CProgramApp : public QObject, public CCommandTarget {
    Q_OBJECT
public:
    struct Startup {
        QString programDir;    // where Program.ini and the language bundles are
        QStringList arguments; // command line without the program name
        bool showMainWindow = true; // and the splash before it; tests show neither
    };
    // Start-up as the installed program runs it.
    static Startup defaultStartup();

    explicit CProgramApp(std::unique_ptr<CUserPrompts> prompts = std::make_unique<CUserPrompts>());
    ~CProgramApp() override;

    // Start-up in order; false means the program ends (a message was shown
    // where the user must learn why).
    bool initInstance(const Startup& startup);
    // Saves EnableSql and writes the settings file when it changed. Returns
    // the exit status.
    int exitInstance();

    CIniFile& settings() { return settings_; }
    // Language of the loaded bundle, e.g. "zh_CN"; empty before start-up.
    QString bundleLanguage() const { return translator_ ? translator_->language() : QString(); }
    CMainFrame* mainFrame() const { return mainFrame_.get(); }
    CUserPrompts& prompts() { return *prompts_; }

    // The document of the active child frame, or nullptr.
    CChildFrame* activeChild() const;
    CProgramDoc* activeDocument() const;
    CProgramView* activeView() const;
    const QList<CProgramDoc*>& documents() const { return documents_; }

    // Both return the new document, or nullptr when it could not be made
    // (openDocument then has told the user why).
    CProgramDoc* newDocument();
    CProgramDoc* openDocument(const QString& path);
    // A .dat file (a backup) as a new, untitled document: saving asks for a
    // file of its own, and the file is not added to the recent files.
    CProgramDoc* openUntitledCopy(const QString& path);

    // Saves a document: to its own file, or (without one, or when asked)
    // to a file the user chooses. Returns true when the file was written.
    bool saveDocument(CProgramDoc* document, bool chooseFile);

    bool onCommand(int id) override;
    bool commandState(int id, bool* enabled) const override;

    // A settings value decoded for display (UTF-8, or GBK from older files).
    QString settingText(const char* section, const char* key) const;
    // The same from the section of the current language.
    QString languageValue(const char* key) const;

private:
    bool loadLanguageBundle();
    void showStartupFailure(const QString& english, const char* chinese);
    void showSplash(bool allowed);
    void createMainFrame();
    void onAbout();
    CChildFrame* addDocumentWindow(CProgramDoc* document);
    void discardDocument(CChildFrame* child);
    bool offerToSave(CProgramDoc* document);
    void onFileNew();
    void onFileOpen();
    void onFileSave(bool saveAs);
    void onFileClose();
    QPrinter& printer();
    void onPrintSetup();
    void onPrint(bool preview);
    QMessageBox::StandardButton ask(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons);

    std::unique_ptr<CUserPrompts> prompts_;
    CIniFile settings_;
    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<QTranslator> qtTranslator_;
    QPointer<CSplashWnd> splash_;
    std::unique_ptr<CMainFrame> mainFrame_;
    std::unique_ptr<QPrinter> printer_;
    QList<CProgramDoc*> documents_;
    QString lastDirectory_;
};
