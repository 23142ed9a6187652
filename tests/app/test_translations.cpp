/*
 * Checks that the Chinese translation set is complete and that its compiled bundle yields chosen
 * wordings. The first test runs lupdate over the source tree into a temporary .ts file. It then
 * reads that file and every .ts file under the Chinese folder with a small XML reader, matching
 * messages by context plus source text. The second test loads Chinese.qm from the build folder and
 * asks a QTranslator for each expected pair directly.
 */
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// Holds one message entry from a .ts file. finished is true only when the translation element
// carries no type attribute.
struct Message {
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

// Reads a .ts file as a flat list, and an unreadable file gives an empty list. The most recent
// context name applies to the messages that follow it. A message is appended only when its
// translation element is reached, so a message without a translation is never listed.
QList<Message> readTs(const QString& path)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            current = Message{context, {}, {}, false};
        } else if (xml.name() == u"source") {
            current.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            current.translation = xml.readElementText();
            // Any type attribute, whatever its value, marks the translation unfinished.
            current.finished = type.isEmpty();
            messages << current;
        }
    }
    return messages;
}

QString key(const Message& m)
{
    // For example, context CMainFrame and source "DTMF" give "CMainFrame::DTMF", the key that
    // matches scanned texts against translated ones.
    return m.context + QStringLiteral("::") + m.source;
}

} // namespace

TEST(Translations, EveryShownTextHasAFinishedChineseTranslation)
{
    QTemporaryDir dir;
    const QString scanned = dir.filePath("scanned.ts");
    QProcess lupdate;
    // Locations are turned off and obsolete entries dropped, so the scan lists only texts that the
    // sources currently contain.
    lupdate.start(QStringLiteral(RADIO_LUPDATE),
                  {"-silent", "-recursive", "-extensions", "cpp,h", "-locations", "none", "-no-obsolete",
                   testsupport::sourceDir() + "/src", "-ts", scanned});
    ASSERT_TRUE(lupdate.waitForFinished(60000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    QHash<QString, Message> chinese;
    const QDir folder(testsupport::sourceDir() + "/resources/translations/Chinese");
    for (const QString& name : folder.entryList({"*.ts"}, QDir::Files)) {
        for (const Message& m : readTs(folder.filePath(name)))
            chinese.insert(key(m), m);
    }

    const QList<Message> shown = readTs(scanned);
    ASSERT_FALSE(shown.isEmpty());
    QStringList missing;
    for (const Message& m : shown) {
        // A key absent from the hash yields a default Message, whose finished flag is false, so
        // that text counts as missing.
        const Message found = chinese.value(key(m));
        if (!found.finished || found.translation.isEmpty())
            missing << key(m);
    }
    EXPECT_TRUE(missing.isEmpty()) << "No finished Chinese translation for:\n  "
                                   << missing.join("\n  ").toStdString();
}

TEST(Translations, ChineseBundleUsesTheGivenTwins)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(testsupport::binDir() + "/Chinese.qm"));
    struct Twin { const char* context; const char* english; const char* chinese; };
    const Twin twins[] = {
        {"CMainFrame", "Channel Information", "信道信息"},
        {"CMainFrame", "Optional Features", "可选功能"},
        {"CMainFrame", "Software Info", "软件信息"},
        {"CMainFrame", "Key Assignment", "侧键设定"},
        {"CMainFrame", "Sql Tuning", "静噪微调"},
        {"CMainFrame", "Param Adjust", "参数调节"},
        {"CMainFrame", "DTMF", "DTMF"},
        {"CMainFrame", "MSK", "MSK"},
        {"CMainFrame", "2-Tone", "2-Tone"},
        {"CMainFrame", "CAP", "CAP"},
        {"CMainFrame", "NUM", "NUM"},
        {"CMainFrame", "SCRL", "SCRL"},
        {"CProgramApp", "All data will be Cleared!", "所有数据将被清除！"},
    };
    for (const Twin& twin : twins) {
        SCOPED_TRACE(twin.english);
        // Some pairs keep the same text in both languages, such as DTMF, and the bundle must still
        // return that text for the given context.
        EXPECT_EQ(translator.translate(twin.context, twin.english), QString::fromUtf8(twin.chinese));
    }
}
