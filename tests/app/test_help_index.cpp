// Every help context id the program uses has a topic of its own in both
// help bundles, and the topic's page exists.

#include "TestSupport.h"

#include "app/AboutDlg.h"
#include "app/CommandIds.h"
#include "app/HelpBundle.h"
#include "app/HelpContext.h"
#include "app/LanguageDlg.h"
#include "app/ProgramState.h"
#include "codeplug/ProgramDoc.h"
#include "editors/DtmfPttIdDlg.h"
#include "editors/DtmfSheetDlg.h"
#include "editors/KeyAssignDlg.h"
#include "editors/MskDlg.h"
#include "editors/OptionalFeaturesDlg.h"
#include "editors/TwoToneSheetDlg.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "link/PortSettingDlg.h"
#include "service/ParamAdjustDlg.h"
#include "service/SoftwareInfoDlg.h"
#include "service/SqlTuningDlg.h"
#include "link/ProcessDlg.h"
#include "view/CellEditorHost.h"
#include "view/ChannelColumns.h"
#include "view/ProgramView.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// EXPECT rather than ASSERT is used, since gtest's ASSERT works only in void functions. A missing
// or bad index gives an empty Index, so every later page lookup is empty and fails in the caller.
HelpBundle::Index readIndex(const QString& folder)
{
    QFile file(QDir(testsupport::binDir()).filePath(folder + "/" + HelpBundle::IndexFileName));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const std::optional<HelpBundle::Index> index = HelpBundle::parseIndex(file.readAll());
    EXPECT_TRUE(index.has_value());
    return index.value_or(HelpBundle::Index{});
}

// The root and all of its descendants are checked, and widgets with id 0 are skipped. Because
// emplace never overwrites, an id found twice keeps the first place it was found.
void addWidgetIds(const QWidget* root, std::map<int, QString>* ids, const QString& where)
{
    QList<const QWidget*> widgets{root};
    for (const QWidget* child : root->findChildren<QWidget*>())
        widgets << child;
    for (const QWidget* widget : widgets) {
        if (const int id = helpcontext::idFor(widget))
            ids->emplace(id, where + " " + widget->metaObject()->className());
    }
}

class HelpIndexTest : public ::testing::Test {
protected:
    // The shared program state is reset on both sides, so language or mode flags set in one test
    // cannot reach another.
    void SetUp() override { programState().resetToDefaults(); }
    void TearDown() override { programState().resetToDefaults(); }

    // The context ids the program's windows give, with where each comes from.
    std::map<int, QString> programIds()
    {
        std::map<int, QString> ids;
        FrameSettings settings;
        settings.showLanguage = true;
        CMainFrame frame(settings);
        auto* doc = new CProgramDoc(&frame);
        doc->initNew("help");
        auto* view = new CProgramView(doc);
        frame.addChildFrame(new CChildFrame(view));
        frame.addServiceMenuItems();
        frame.resize(1000, 700);
        frame.show();
        frame.activateWindow();
        // helpContextId is 0 while the focus is outside the view, so the window must be active
        // before the cell editors are tried below.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&frame));

        // Menu commands, the toolbar and the accelerators: F1 on a menu
        // item shows its command's topic.
        QList<QAction*> actions = frame.actions() + frame.toolBar()->actions();
        for (QMenu* menu : frame.menus())
            actions += menu->actions();
        for (const QAction* action : actions) {
            // Actions whose data is 0 or not a number give 0 from toInt and are skipped.
            if (const int id = action->data().toInt())
                ids.emplace(id, "command " + action->text());
        }
        // Key Assignment has no menu action to read, so its id is added by hand.
        ids.emplace(Cmd::KeyAssignment, "command Key Assignment (no menu item)");

        addWidgetIds(&frame, &ids, "main window");
        // Each cell editor of the channel grid, by column.
        for (int col = channelgrid::Rx; col < channelgrid::ColumnCount; ++col) {
            // An editor is opened in row 1 of each column, from Rx up to the last column.
            // processEvents lets the focus reach it before the view's help id is read.
            view->cellEditors()->open(1, col, true);
            QApplication::processEvents();
            if (const int id = view->helpContextId())
                ids.emplace(id, QString("channel grid column %1").arg(col));
            else
                ADD_FAILURE() << "no help id in column " << col;
        }

        CAboutDlg about(CAboutDlg::Texts{}, QString(), &frame);
        addWidgetIds(&about, &ids, "About");
        CLanguageDlg language(0, &frame);
        addWidgetIds(&language, &ids, "Language");
        CProcessDlg progress(&frame);
        addWidgetIds(&progress, &ids, "progress window");
        CPortSettingDlg port(PortMap(), 1, [](const QString&) { return false; }, &frame);
        addWidgetIds(&port, &ids, "Port Setting");

        // The feature editors, all their pages included.
        RadioImage image = doc->image();
        COptionalFeaturesDlg optional(&frame);
        addWidgetIds(&optional, &ids, "Optional Features");
        CDtmfPttIdDlg pttId(&frame);
        addWidgetIds(&pttId, &ids, "DTMF PTT ID");
        CKeyAssignDlg keys(&frame);
        addWidgetIds(&keys, &ids, "Key Assignment");
        CDtmfSheetDlg dtmf(image, &frame);
        addWidgetIds(&dtmf, &ids, "DTMF");
        CMskDlg msk(image, &frame);
        addWidgetIds(&msk, &ids, "MSK");
        CTwoToneSheetDlg twoTone(image, &frame);
        addWidgetIds(&twoTone, &ids, "2-Tone");

        // The service dialogs.
        CParamAdjustDlg paramAdjust(doc, &frame);
        addWidgetIds(&paramAdjust, &ids, "Param Adjust");
        CSqlTuningDlg sqlTuning(doc, &frame);
        addWidgetIds(&sqlTuning, &ids, "Sql Tuning");
        CSoftwareInfoDlg softwareInfo(doc, &frame);
        addWidgetIds(&softwareInfo, &ids, "Software Info");
        return ids;
    }
};

// Controls whose numbers other dialogs use too take their dialog's topic.
TEST_F(HelpIndexTest, SharedButtonNumbersTakeTheirDialogsTopic)
{
    CProgramDoc doc;
    doc.initNew("help");
    CSqlTuningDlg sqlTuning(&doc);
    const HelpBundle::Index index = readIndex("enHelp");
    // Every push button must map to the Sql Tuning page in the English index, even though other
    // dialogs use the same numbers.
    for (const QPushButton* button : sqlTuning.findChildren<QPushButton*>()) {
        const QString page = index.pages.value(helpcontext::idFor(button));
        EXPECT_EQ(page, "sqltuning.html") << button->text().toStdString();
    }
}

TEST_F(HelpIndexTest, EveryContextIdHasATopicInBothLanguages)
{
    const std::map<int, QString> ids = programIds();
    // Fewer than 21 ids means the windows were not built or gave no ids, which would make the loop
    // below pass without checking anything.
    ASSERT_GT(ids.size(), 20u);
    for (const char* folder : {"enHelp", "chHelp"}) {
        SCOPED_TRACE(folder);
        const HelpBundle::Index index = readIndex(folder);
        for (const auto& [id, where] : ids) {
            const QString page = index.pages.value(id);
            EXPECT_FALSE(page.isEmpty()) << id << " (" << where.toStdString() << ") has no topic";
            // The fragment is cut off, so the check is made against the page's file.
            const QString file = QDir(testsupport::binDir()).filePath(QString(folder) + "/" + page.section('#', 0, 0));
            // An empty page was already reported above, so only pages that were found are checked
            // on disk.
            EXPECT_TRUE(page.isEmpty() || QFileInfo::exists(file)) << file.toStdString();
        }
    }
}

// The topics that F1 used to get wrong: the channel grid's cells went to
// the Optional Features page, the progress window and Port Setting to the
// contents.
TEST_F(HelpIndexTest, GridProgressAndPortTopicsLandOnTheirPages)
{
    // Cell editors use their HelpId values, not their control ids, and each column maps to a part
    // of the channels page.
    const std::map<int, QString> expected = {
        {CProgramView::GridId, "channels.html"},
        {CProgramView::NameHelp, "channels.html#name"},
        {CProgramView::RxFrequencyHelp, "channels.html#frequency"},
        {CProgramView::TxFrequencyHelp, "channels.html#frequency"},
        {CProgramView::PowerHelp, "channels.html#power"},
        {CProgramView::BandwidthHelp, "channels.html#bandwidth"},
        {CProgramView::BusyLockHelp, "channels.html#busylock"},
        {CProgramView::DecodeToneHelp, "channels.html#tones"},
        {CProgramView::EncodeToneHelp, "channels.html#tones"},
        {CProgramView::ScanAddHelp, "channels.html#scan"},
        {CProcessDlg::TemplateId, "progress.html"},
        {CPortSettingDlg::TemplateId, "port.html"},
    };
    for (const char* folder : {"enHelp", "chHelp"}) {
        const HelpBundle::Index index = readIndex(folder);
        for (const auto& [id, page] : expected)
            EXPECT_EQ(index.pages.value(id), page) << folder << " " << id;
    }
    // Every part a topic names exists on its page.
    for (const char* folder : {"enHelp", "chHelp"}) {
        QFile file(QDir(testsupport::binDir()).filePath(QString(folder) + "/channels.html"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        for (const auto& [id, page] : expected) {
            // Every entry with a fragment in this list is on channels.html, so channels.html must
            // contain an element whose id is that fragment.
            if (page.contains('#'))
                EXPECT_TRUE(html.contains("id=\"" + page.section('#', 1) + "\"")) << folder << " " << page.toStdString();
        }
    }
}

// An index entry such as page.html#part becomes a URL for the file page.html with the fragment
// "part".
TEST(HelpBundlePages, PartOfAPageIsTheUrlsFragment)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("enHelp");
    QFile index(dir.filePath("enHelp/index.txt"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("contents index.html\n7 page.html#part\n");
    index.close();
    HelpBundle bundle(dir.path(), false);
    const QUrl url = bundle.topicUrl(7);
    // toLocalFile gives the path without the fragment, so the path must end at the page file.
    EXPECT_TRUE(url.toLocalFile().endsWith("/enHelp/page.html")) << url.toString().toStdString();
    EXPECT_EQ(url.fragment(), "part");
}

} // namespace
