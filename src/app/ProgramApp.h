#pragma once

#include "app/CommandIds.h"
#include "app/IniFile.h"

#include <QApplication>
#include <QList>
#include <QString>
#include <QTranslator>
#include <memory>

class CMainFrame;
class CProgramDoc;
class CProgramView;
class CChildFrame;

// The application object: start-up (settings file, language, bundle, main
// frame, first document) and shut-down, the document list, and the
// application-level commands New, Open, Save, Save As, Close, Print Setup
// and Exit.
class CProgramApp : public QApplication, public CCommandTarget {
    Q_OBJECT
public:
    CProgramApp(int& argc, char** argv);
    ~CProgramApp() override;

    static CProgramApp* instance();

    // Start-up in order; false means the program ends (a message was shown
    // where the user must learn why).
    bool initInstance();
    // Saves EnableSql, writes the settings file when changed.
    int exitInstance();

    CIniFile& settings() { return settings_; }
    CMainFrame* mainFrame() const { return mainFrame_.get(); }

    // The document of the active child frame, or nullptr.
    CProgramDoc* activeDocument() const;
    CProgramView* activeView() const;
    QList<CProgramDoc*> documents() const;

    // Document creation; both return the new document or nullptr (open shows
    // a message box explaining why it failed).
    CProgramDoc* newDocument();
    CProgramDoc* openDocument(const QString& path);

    bool onCommand(int id) override;

    // A settings value in the per-language section of the current language.
    QString languageValue(const char* key) const;
    // A settings value decoded for display (UTF-8, or GBK from older files).
    QString settingText(const char* section, const char* key) const;

private:
    CChildFrame* addDocumentWindow(CProgramDoc* document);
    bool loadLanguageBundle();

    CIniFile settings_;
    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<CMainFrame> mainFrame_;
    QList<CProgramDoc*> documents_;
};
