/*
 * Runs the program's start-up and its file, print and About commands. initInstance puts the
 * settings into the shared program state and loads the language bundle, returning false without
 * it; it then shows the splash, builds the main frame with its callbacks and opens the first
 * document. Documents are owned by documents_, and each gets a child window; discardDocument
 * deletes both. onCommand and commandState return false for ids they do not handle, so the caller
 * can route those ids elsewhere.
 */
#include "app/ProgramApp.h"

#include "app/AboutDlg.h"
#include "app/FeatureCommands.h"
#include "app/ProgramState.h"
#include "app/SafetyCommands.h"
#include "app/ServiceMode.h"
#include "app/SettingsLocation.h"
#include "base/UserSettings.h"
#include "codeplug/ProgramDoc.h"
#include "link/PortDevices.h"
#include "frame/ChildFrame.h"
#include "frame/CloseGuard.h"
#include "frame/MainFrame.h"
#include "print/PrintCommand.h"
#include "view/ProgramView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QScreen>
#include <QStandardPaths>
#include <QStringDecoder>

#include <cstdlib>

namespace {

// Setting text is tried as UTF-8 first, then as GBK; bytes that are valid in neither are read as
// Latin-1, so the text is never dropped.
QString decodeSetting(const std::string& bytes)
{
    const QByteArray raw = QByteArray::fromStdString(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(raw);
    if (!utf8.hasError())
        return text;
    QStringDecoder gbk("GBK");
    text = gbk.decode(raw);
    return gbk.hasError() ? QString::fromLatin1(raw) : text;
}

} // namespace

CProgramApp::Startup CProgramApp::defaultStartup()
{
    Startup startup;
    startup.programDir = QCoreApplication::applicationDirPath();
    startup.arguments = QCoreApplication::arguments().mid(1);
    return startup;
}

CProgramApp::CProgramApp(std::unique_ptr<CUserPrompts> prompts)
    : prompts_(std::move(prompts))
{
}

CProgramApp::~CProgramApp()
{
    // The main frame is destroyed first, while the documents its windows show still exist; the
    // documents still listed are deleted after it.
    mainFrame_.reset();
    qDeleteAll(documents_);
}

QString CProgramApp::settingText(const char* section, const char* key) const
{
    return decodeSetting(settings_.GetValue(section, key, ""));
}

QString CProgramApp::languageValue(const char* key) const
{
    // Texts for each language live in a section named after that language, for example the key
    // "Title" in section "English".
    return decodeSetting(settings_.GetValue(programState().languageName.toStdString(), key, ""));
}

bool CProgramApp::initInstance(const Startup& startup)
{
    ProgramState& state = programState();
    // The directory is made absolute and ends in '/', because later code appends file names
    // directly, as in programDir + languageName + ".qm".
    state.programDir = QDir(startup.programDir).absolutePath() + '/';
    const SettingsLocation location = locateProgramSettings(
        state.programDir, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    // A settings location error is only logged; the file at location.path is opened anyway.
    if (!location.error.isEmpty())
        qWarning("Settings: %s", qPrintable(location.error));
    settings_.Open(QFile::encodeName(location.path).toStdString(), true, true);
    state.programSettings = &settings_;

    const std::string language = settings_.GetValue("Setup", "Language", "");
    state.languageName = decodeSetting(language);
    // The raw bytes are compared, so only exactly "Chinese" sets state.chinese.
    state.chinese = language == "Chinese";
    // atoi gives 0 for a missing or non-numeric value, so squelch writing is off by default.
    state.squelchWrite = std::atoi(settings_.GetValue("Setup", "EnableSql", "").c_str());

    // No translator is loaded yet, so the failure text cannot be translated; showStartupFailure
    // picks the English or the Chinese wording by state.chinese.
    if (!loadLanguageBundle()) {
        showStartupFailure("Load language DLL fail", "加载语言链接库失败");
        return false;
    }

    state.appName = settingText("Setup", "AppName");
    state.portNumber = UserSettings(state.appName).comPort();
    state.portDevices = portDevicesFromSettings(settings_);
    lastDirectory_ = QDir::currentPath();

    state.applicationName = languageValue("Company");
    showSplash(startup.showMainWindow);
    createMainFrame();

    // A file named on the command line that cannot be opened has been
    // reported; the program carries on with a new document.
    if (startup.arguments.isEmpty() || !openDocument(startup.arguments.first()))
        newDocument();

    if (startup.showMainWindow) {
        // Without a window manager (a bare X server) "maximized" means
        // nothing, so the window also starts as large as the screen allows.
        if (const QScreen* screen = mainFrame_->screen())
            mainFrame_->setGeometry(screen->availableGeometry());
        mainFrame_->showMaximized();
    }
    return true;
}

// The start-up picture stays at least a second; any key or click hides it.
void CProgramApp::showSplash(bool allowed)
{
    splash_ = CSplashWnd::showSplash(programState().programDir, allowed);
    if (!splash_)
        return;
    QElapsedTimer shown;
    shown.start();
    // Events are processed in slices of up to 50 ms, so a key or click can reach the splash. The
    // loop ends early once splash_ is null, and otherwise after DisplayMs.
    while (splash_ && shown.elapsed() < CSplashWnd::DisplayMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

void CProgramApp::createMainFrame()
{
    const ProgramState& state = programState();
    FrameSettings frameSettings;
    frameSettings.title = languageValue("Title");
    frameSettings.company = state.applicationName;
    frameSettings.showLanguage = std::atoi(settings_.GetValue("Setup", "ShowLang", "").c_str()) != 0;
    frameSettings.programDir = state.programDir;
    mainFrame_ = std::make_unique<CMainFrame>(frameSettings);
    if (splash_)
        splash_->setMainWindow(mainFrame_.get());
    mainFrame_->setApplicationTarget(this);
    new ServiceMode(mainFrame_.get());
    // The frame's own save goes through saveDocument with chooseFile false, so a document that has
    // a file is saved there without a file dialog.
    mainFrame_->setSaveDocument([this](CProgramDoc* document) { return saveDocument(document, false); });
    mainFrame_->setRecentFiles([] { return UserSettings(programState().appName).recentFiles(); },
                               [this](const QString& path) { openDocument(path); });
    safetycommands::install(*this, *mainFrame_);
    mainFrame_->setDtmfSheetHandler([this] {
        CChildFrame* child = activeChild();
        // With no active window the DTMF sheet gets a null document and opens nothing.
        featurecommands::openDtmfSheet(mainFrame_.get(), child ? child->document() : nullptr);
    });
    mainFrame_->setStoreLanguage([this](const QString& language) {
        // The language is flushed at once, so it is on disk before the program closes and starts
        // again.
        settings_.SetValue("Setup", "Language", language.toStdString());
        settings_.Flush();
    });
}

void CProgramApp::onAbout()
{
    const CAboutDlg::Texts texts{languageValue("About Title"), languageValue("Version"), languageValue("Copyrights"),
                                 languageValue("Copyrights Owner")};
    CAboutDlg dialog(texts, programState().programDir, mainFrame_.get());
    dialog.exec();
}

int CProgramApp::exitInstance()
{
    // squelchWrite is written back at exit, so a change made while the program runs survives to
    // the next start.
    settings_.SetValue("Setup", "EnableSql", std::to_string(programState().squelchWrite));
    settings_.Flush();
    translator_.reset();
    qtTranslator_.reset();
    return 0;
}

// The bundle is <Language>.qm beside the program; without it the program
// cannot show its texts and does not start.
bool CProgramApp::loadLanguageBundle()
{
    const ProgramState& state = programState();
    // Exactly <Language>.qm: the translator's own search would also take a
    // shortened name ("Chinese_x" -> "Chinese.qm").
    const QString bundle = state.programDir + state.languageName + ".qm";
    if (state.languageName.isEmpty() || !QFileInfo(bundle).isFile())
        return false;
    // The translator is installed only after a successful load, and it is kept in translator_
    // until exitInstance.
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(bundle))
        return false;
    QCoreApplication::installTranslator(translator.get());
    translator_ = std::move(translator);

    // Qt's own texts (standard buttons, file dialogs) in the same language.
    if (state.chinese) {
        auto qtTranslator = std::make_unique<QTranslator>();
        // A missing Qt translation is not an error; Qt's own texts then stay untranslated.
        if (qtTranslator->load("qt_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qtTranslator.get());
            qtTranslator_ = std::move(qtTranslator);
        }
    }
    return true;
}

void CProgramApp::showStartupFailure(const QString& english, const char* chinese)
{
    const QString text = programState().chinese ? QString::fromUtf8(chinese) : english;
    // There is no parent window here, since the message can come before the main frame exists.
    prompts_->message(nullptr, QMessageBox::Critical, QCoreApplication::applicationName(), text, QMessageBox::Ok);
}

QMessageBox::StandardButton CProgramApp::ask(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons)
{
    // Every prompt after start-up takes the company name from the language section as its title.
    return prompts_->message(mainFrame_.get(), icon, programState().applicationName, text, buttons);
}

CChildFrame* CProgramApp::activeChild() const
{
    return mainFrame_ ? mainFrame_->activeChildFrame() : nullptr;
}

CProgramDoc* CProgramApp::activeDocument() const
{
    CChildFrame* child = activeChild();
    return child ? child->document() : nullptr;
}

CProgramView* CProgramApp::activeView() const
{
    CChildFrame* child = activeChild();
    return child ? child->view() : nullptr;
}

CChildFrame* CProgramApp::addDocumentWindow(CProgramDoc* document)
{
    auto* view = new CProgramView(document);
    auto* child = new CChildFrame(view);
    child->setWindowTitle(document->title());
    mainFrame_->addChildFrame(child);
    return child;
}

CProgramDoc* CProgramApp::newDocument()
{
    auto* document = new CProgramDoc;
    document->initNew(programState().appName);
    documents_.append(document);
    addDocumentWindow(document);
    return document;
}

// A file that is already open is read again into a new document and window
// of its own. On success the window that was active before is hidden.
CProgramDoc* CProgramApp::openDocument(const QString& path)
{
    // The unique_ptr deletes the document when the open fails; release() runs only after
    // documents_ holds the document.
    auto document = std::make_unique<CProgramDoc>();
    const DatFile::Result result = document->open(path);
    if (!result.ok) {
        ask(QMessageBox::Warning, result.error, QMessageBox::Ok);
        return nullptr;
    }
    // This is read before the new window is added, so it names the window that was active before
    // the open.
    CChildFrame* previous = activeChild();
    documents_.append(document.get());
    addDocumentWindow(document.get());
    if (previous)
        previous->close();
    UserSettings(programState().appName).addRecentFile(QFileInfo(path).absoluteFilePath());
    lastDirectory_ = QFileInfo(path).absolutePath();
    return document.release();
}

CProgramDoc* CProgramApp::openUntitledCopy(const QString& path)
{
    RadioImage image;
    // The file is loaded into a bare image first, so a failed load creates neither a document nor
    // a window.
    const DatFile::Result loaded = DatFile::load(path, &image);
    if (!loaded.ok) {
        ask(QMessageBox::Warning, loaded.error, QMessageBox::Ok);
        return nullptr;
    }
    auto* document = new CProgramDoc;
    document->initNew(programState().appName);
    document->image() = image;
    // The image is complete: no new-document defaults are stamped on it.
    programState().newDocument = false;
    // Unlike openDocument, this adds no recent-file entry and leaves lastDirectory_ unchanged.
    CChildFrame* previous = activeChild();
    documents_.append(document);
    addDocumentWindow(document);
    if (previous)
        previous->close();
    return document;
}

void CProgramApp::discardDocument(CChildFrame* child)
{
    CProgramDoc* document = child->document();
    // The sub-window is removed from the MDI area before it is deleted. The document is then taken
    // out of documents_, so the destructor does not delete it a second time.
    mainFrame_->mdiArea()->removeSubWindow(child);
    delete child;
    documents_.removeAll(document);
    delete document;
}

bool CProgramApp::saveDocument(CProgramDoc* document, bool chooseFile)
{
    QString path = document->filePath();
    if (chooseFile || !document->hasFile()) {
        // For example, an untitled document suggests "radio.dat" in lastDirectory_; a name such as
        // "x.DAT" keeps its suffix, since the check ignores case.
        QString suggested = path.isEmpty() ? QStringLiteral("radio") : path;
        if (!suggested.endsWith(".dat", Qt::CaseInsensitive))
            suggested += ".dat";
        if (QFileInfo(suggested).isRelative())
            suggested = QDir(lastDirectory_).filePath(suggested);
        path = prompts_->saveFileName(mainFrame_.get(), suggested);
        if (path.isEmpty())
            return false;
        // A chosen name with any suffix, such as "radio.bin", is kept as it is; only a name
        // without a suffix gets ".dat".
        if (QFileInfo(path).suffix().isEmpty())
            path += ".dat";
    }
    const DatFile::Result result = document->save(path);
    if (!result.ok) {
        ask(QMessageBox::Critical, result.error, QMessageBox::Ok);
        return false;
    }
    UserSettings(programState().appName).addRecentFile(QFileInfo(path).absoluteFilePath());
    lastDirectory_ = QFileInfo(path).absolutePath();
    return true;
}

// A document with unsaved changes is first offered for saving, as at exit;
// then comes the warning that its data will be cleared.
bool CProgramApp::offerToSave(CProgramDoc* document)
{
    // Returns true when the caller may go on: nothing to save, a successful save, or Discard.
    // Cancel or a failed save gives false.
    if (!document || !document->isModified())
        return true;
    const QMessageBox::StandardButton answer =
        ask(QMessageBox::Question, closeguard::question(document), QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (answer == QMessageBox::Save)
        return saveDocument(document, false);
    return answer == QMessageBox::Discard;
}

void CProgramApp::onFileNew()
{
    if (CChildFrame* child = activeChild()) {
        if (!offerToSave(child->document()))
            return;
        const QString question = programState().text("All data will be Cleared!", "所有数据将被清除！");
        if (ask(QMessageBox::Warning, question, QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
            return;
        // The old document is removed only after both prompts; when no window is active, a new
        // document opens without any prompt.
        discardDocument(child);
    }
    newDocument();
}

void CProgramApp::onFileOpen()
{
    const QString path = prompts_->openFileName(mainFrame_.get(), lastDirectory_);
    if (!path.isEmpty())
        openDocument(path);
}

void CProgramApp::onFileSave(bool saveAs)
{
    CProgramDoc* document = activeDocument();
    if (!document)
        return;
    const QString question = programState().text("Whether to save the file", "是否保存文件");
    // Even Save and Save As ask first; No stops before any file dialog or write.
    if (ask(QMessageBox::Question, question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    saveDocument(document, saveAs);
}

void CProgramApp::onFileClose()
{
    if (CChildFrame* child = activeChild())
        child->close();
}

QPrinter& CProgramApp::printer()
{
    // The printer is created on first use, so page setup, print and preview share one printer and
    // its settings.
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void CProgramApp::onPrintSetup()
{
    QPageSetupDialog dialog(&printer(), mainFrame_.get());
    dialog.exec();
}

void CProgramApp::onPrint(bool preview)
{
    CProgramView* view = activeView();
    if (!view)
        return;
    if (preview)
        PrintCommand::preview(mainFrame_.get(), *view, printer(), languageValue("Copyrights Owner"));
    else
        PrintCommand::print(mainFrame_.get(), *view, printer(), languageValue("Copyrights Owner"));
}

bool CProgramApp::onCommand(int id)
{
    switch (id) {
    case Cmd::FileNew: onFileNew(); return true;
    case Cmd::FileOpen: onFileOpen(); return true;
    case Cmd::FileSave: onFileSave(false); return true;
    case Cmd::FileSaveAs: onFileSave(true); return true;
    case Cmd::FileClose: onFileClose(); return true;
    case Cmd::FilePrintSetup: onPrintSetup(); return true;
    case Cmd::FilePrint: onPrint(false); return true;
    case Cmd::FilePrintPreview: onPrint(true); return true;
    case Cmd::AppAbout: onAbout(); return true;
    case Cmd::AppExit:
        // Exit returns true even without a main frame, so the id always counts as handled here.
        if (mainFrame_)
            mainFrame_->close();
        return true;
    default: return false;
    }
}

bool CProgramApp::commandState(int id, bool* enabled) const
{
    switch (id) {
    case Cmd::FileSave:
    case Cmd::FileSaveAs:
    case Cmd::FileClose:
        *enabled = activeDocument() != nullptr;
        return true;
    case Cmd::FilePrint:
    case Cmd::FilePrintPreview:
        *enabled = activeView() != nullptr;
        return true;
    case Cmd::FileNew:
    case Cmd::FileOpen:
    case Cmd::FilePrintSetup:
    case Cmd::AppAbout:
    case Cmd::AppExit:
        *enabled = true;
        return true;
    // Returning false leaves *enabled untouched and tells the caller the id is not handled here.
    default: return false;
    }
}
