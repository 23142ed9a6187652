/*
 * Tests ServiceSession, which reads or writes one service range of radio memory in blocks after a
 * wake-up and identity handshake. It also tests serviceWriteWithBackup, which first reads the
 * radio's current bytes of the range into a backup file and writes only if that backup is kept.
 * ScriptedLink with its VirtualRadio plays the radio in memory; PtyRadio with SerialLink runs the
 * same protocol over a pseudo-terminal. The third constructor argument picks the message language:
 * with true, most texts come in Chinese.
 */
#include "PtyRadio.h"
#include "ScriptedLink.h"
#include "TestSupport.h"
#include "link/SerialLink.h"
#include "link/ServiceBackup.h"
#include "link/ServiceSession.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The seed lets a test create a radio memory that differs from the default one, so a restore can
// be told apart from the write it undoes.
RadioImage radioMemory(int seed = 3)
{
    RadioImage image;
    for (int i = 0; i < RadioImage::Size; ++i)
        image[i] = static_cast<std::uint8_t>((i * 11 + seed) & 0xFF);
    return image;
}

// Every byte is 0x33, so any byte a read stored is easy to tell from one it left alone.
RadioImage documentImage()
{
    RadioImage image;
    image.fill(0, RadioImage::Size, 0x33);
    return image;
}

std::vector<ServiceSession::Block> blockList(std::initializer_list<std::pair<int, int>> pairs)
{
    std::vector<ServiceSession::Block> list;
    for (auto [address, length] : pairs)
        list.push_back({address, length});
    return list;
}

QByteArray rangeOf(const RadioImage& image, ServiceRange range)
{
    // Copies [range.start, range.start + range.size()) of the image into a QByteArray, for
    // comparing raw bytes.
    return QByteArray(reinterpret_cast<const char*>(image.data() + range.start), range.size());
}

// Drops the n-th non-empty answer of the radio (1-based).
std::function<QByteArray(const QByteArray&)> dropAnswer(int n)
{
    // The counter sits in a shared_ptr so that every copy std::function makes of the lambda counts
    // the same answers.
    auto count = std::make_shared<int>(0);
    return [count, n](const QByteArray& reply) {
        // Empty replies pass through and are not counted, so n counts only real answers.
        if (reply.isEmpty())
            return reply;
        return ++*count == n ? QByteArray() : reply;
    };
}

} // namespace

TEST(ServiceSessionBlocks, NeverCrossAnEightByteBoundary)
{
    // Blocks end on multiples of eight. For example, ParamAdjust [0x0FB4, 0x0FD0) starts with a
    // 4-byte block to reach 0x0FB8, then three 8-byte blocks. A range inside one eight-byte span,
    // such as [0x0101, 0x0103), gives one short block.
    EXPECT_EQ(ServiceSession::blocks(serviceranges::ParamAdjust), blockList({{0x0FB4, 4}, {0x0FB8, 8}, {0x0FC0, 8}, {0x0FC8, 8}}));
    EXPECT_EQ(ServiceSession::blocks(serviceranges::SquelchTuning), blockList({{0x0FA0, 8}, {0x0FA8, 8}, {0x0FB0, 4}}));
    EXPECT_EQ(ServiceSession::blocks({0x0101, 0x0103}), blockList({{0x0101, 2}}));
}

TEST(ServiceSessionHandshake, WakesARadioWithinFourAttempts)
{
    struct Case {
        int silentWakeUps;
        bool works;
    };
    for (const Case c : {Case{0, true}, Case{2, true}, Case{3, true}, Case{4, false}}) {
        VirtualRadioOptions options;
        options.silentWakeUps = c.silentWakeUps;
        ScriptedLink link(radioMemory(), options);
        RecordingHost host;
        const ServiceResult result = ServiceSession(link, host, false).read(serviceranges::SquelchTuning);
        EXPECT_EQ(result.ok, c.works) << "silent wake-ups " << c.silentWakeUps;
        // Each silent wake-up costs an attempt until one is answered. Two silent ones give three
        // attempts; four silent ones use up MaxWakeUpAttempts and fail.
        EXPECT_EQ(link.radio.wakeUpCount(), std::min(c.silentWakeUps + 1, ServiceSession::MaxWakeUpAttempts));
        ASSERT_EQ(host.messages.size(), 1);
        // Success and failure each show exactly one message, and the link is closed afterwards in
        // both cases.
        EXPECT_EQ(host.messages[0].text, c.works ? "Read Successfully" : "Communication Error");
        EXPECT_FALSE(link.isOpen);
    }
}

TEST(ServiceSessionRead, ReturnsExactlyTheRangeAndChangesNothingElse)
{
    for (const ServiceRange range : {serviceranges::ParamAdjust, serviceranges::SquelchTuning}) {
        const RadioImage memory = radioMemory();
        ScriptedLink link(memory);
        RecordingHost host;
        const ServiceResult result = ServiceSession(link, host, true).read(range);
        ASSERT_TRUE(result.ok);
        EXPECT_EQ(host.messages.value(0).text, QString::fromUtf8("读数据成功"));

        RadioImage image = documentImage();
        // applyServiceRead copies the read bytes into the image only inside the range. Every
        // address outside it must keep 0x33.
        ASSERT_TRUE(applyServiceRead(result, range, image));
        for (int a = 0; a < RadioImage::Size; ++a) {
            const bool inside = a >= range.start && a < range.end;
            ASSERT_EQ(image[a], inside ? memory[a] : 0x33) << "address " << a;
        }
        // The event log holds one write beginning with bytes 52 0f for each block of the range.
        EXPECT_EQ(link.count("write 52 0f"), static_cast<int>(ServiceSession::blocks(range).size()));
    }
}

TEST(ServiceSessionRead, AFailureAnywhereStoresNothing)
{
    struct Case {
        const char* what;
        VirtualRadioOptions options;
    };
    VirtualRadioOptions noAck;
    noAck.noAckAfterBlock = 3;
    VirtualRadioOptions shortReply;
    shortReply.shortReplyBlock = 2;
    // A missing acknowledge after block 3 and a short reply to block 2 both fail partway. No
    // partial data may come back or be applied to the image.
    for (const Case& c : {Case{"missing block acknowledge", noAck}, Case{"short block reply", shortReply}}) {
        ScriptedLink link(radioMemory(), c.options);
        RecordingHost host;
        const ServiceResult result = ServiceSession(link, host, false).read(serviceranges::ParamAdjust);
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_FALSE(result.data.has_value()) << c.what;
        RadioImage image = documentImage();
        EXPECT_FALSE(applyServiceRead(result, serviceranges::ParamAdjust, image)) << c.what;
        EXPECT_EQ(image, documentImage()) << c.what;
        EXPECT_EQ(host.messages.value(0).text, "Communication Error") << c.what;
    }
}

TEST(ServiceSessionRead, ARejectedReplyEndsTheReadWithoutData)
{
    ScriptedLink link(radioMemory());
    RecordingHost host;
    ServiceSession session(link, host, false);
    int checked = 0;
    session.setReplyCheck([&](const ServiceSession::Block& block, const QByteArray& header, const QByteArray& data) {
        ++checked;
        EXPECT_EQ(header.size(), 4);
        EXPECT_EQ(data.size(), block.length);
        // Rejecting the block at 0x0FA8, the second block of SquelchTuning, stops the read. The
        // check therefore runs twice, and the third block at 0x0FB0 is never requested.
        return block.address != 0x0FA8;
    });
    const ServiceResult result = session.read(serviceranges::SquelchTuning);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.data);
    EXPECT_EQ(checked, 2);
}

TEST(ServiceSessionRead, MissingIdentityAcknowledgeOfTheSquelchReadIsReportedInEnglish)
{
    struct Case {
        ServiceRange range;
        const char* text;
    };
    for (const Case& c : {Case{serviceranges::SquelchTuning, "Communication Error"}, Case{serviceranges::ParamAdjust, "通讯出错"}}) {
        ScriptedLink link(radioMemory());
        // Answers: wake-up acknowledge, identity, identity acknowledge.
        link.replyFilter = dropAnswer(3);
        RecordingHost host;
        EXPECT_FALSE(ServiceSession(link, host, true).read(c.range).ok);
        EXPECT_EQ(host.messages.value(0).text, QString::fromUtf8(c.text));
    }
}

TEST(ServiceSessionWrite, SendsExactlyTheRange)
{
    for (const ServiceRange range : {serviceranges::ParamAdjust, serviceranges::SquelchTuning}) {
        ScriptedLink link(radioMemory());
        RecordingHost host;
        const RadioImage image = documentImage();
        const ServiceResult result = ServiceSession(link, host, false).write(range, image);
        ASSERT_TRUE(result.ok);
        EXPECT_EQ(host.messages.value(0).text, "Write Successfully");
        std::set<int> expected;
        for (int a = range.start; a < range.end; ++a)
            expected.insert(a);
        EXPECT_EQ(link.radio.writtenAddresses(), expected);
        EXPECT_EQ(rangeOf(link.radio.memory(), range), rangeOf(image, range));
    }
}

TEST(ServiceSessionWrite, PortThatCannotBeOpenedIsReportedWithItsReason)
{
    ScriptedLink link(radioMemory());
    // The open failure's reason is appended to the fixed text after a newline, and no byte reaches
    // the radio.
    link.failOpen("device busy");
    RecordingHost host;
    const ServiceResult result = ServiceSession(link, host, true).write(serviceranges::ParamAdjust, documentImage());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(host.messages.value(0).text, "Open the serial port fails\ndevice busy");
    EXPECT_TRUE(link.radio.writtenAddresses().empty());
}

class ServiceBackupTest : public ::testing::Test {
protected:
    QTemporaryDir dir_;
    // Points at a subfolder that does not exist yet, so the backup step must create it.
    QString folder() const { return dir_.filePath("backups"); }
    QStringList files() const { return QDir(folder()).entryList(QDir::Files); }
};

TEST_F(ServiceBackupTest, WriteKeepsTheRadiosRangeFirstAndTheBackupRestoresIt)
{
    const RadioImage before = radioMemory(9);
    ScriptedLink link(before);
    RecordingHost host;
    const GuardedWriteResult written =
        serviceWriteWithBackup(link, host, false, serviceranges::ParamAdjust, documentImage(), folder());
    ASSERT_TRUE(written.write.ok);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages[0].text, "Write Successfully");
    ASSERT_EQ(files().size(), 1);
    // The backup name is eight digits, a dash, six digits, then -param.bin for the ParamAdjust
    // range.
    EXPECT_TRUE(QRegularExpression("^\\d{8}-\\d{6}-param\\.bin$").match(files()[0]).hasMatch()) << files()[0].toStdString();

    QString error;
    const auto backup = ServiceBackup::load(written.backupPath, &error);
    ASSERT_TRUE(backup) << error.toStdString();
    EXPECT_EQ(backup->range, serviceranges::ParamAdjust);
    // The backup holds the radio's bytes from before the write, not the document's bytes.
    EXPECT_EQ(backup->data, rangeOf(before, serviceranges::ParamAdjust));

    // Restore: the backup's bytes go back where they came from.
    RadioImage restore;
    // Only the backup's range is filled in. A range write sends nothing outside it, so the rest of
    // the default image does not matter.
    std::copy_n(backup->data.constData(), backup->range.size(), reinterpret_cast<char*>(restore.data() + backup->range.start));
    RecordingHost restoreHost;
    ASSERT_TRUE(ServiceSession(link, restoreHost, false).write(backup->range, restore).ok);
    // After the restore, the whole memory must match the memory before the guarded write.
    EXPECT_EQ(link.radio.memory(), before);
}

TEST_F(ServiceBackupTest, NothingIsWrittenWhenTheRadiosRangeCannotBeKept)
{
    ScriptedLink link(radioMemory());
    // The radio is replaced with one that stops acknowledging after block 2. The backup read
    // fails, so no write may start and no file may appear.
    link.radio = VirtualRadio(radioMemory(), [] {
        VirtualRadioOptions options;
        options.noAckAfterBlock = 2;
        return options;
    }());
    RecordingHost host;
    const GuardedWriteResult written =
        serviceWriteWithBackup(link, host, false, serviceranges::SquelchTuning, documentImage(), folder());
    EXPECT_FALSE(written.write.ok);
    EXPECT_TRUE(link.radio.writtenAddresses().empty());
    EXPECT_TRUE(files().isEmpty());
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_TRUE(host.messages[0].text.startsWith("Communication Error"));
    EXPECT_TRUE(host.messages[0].text.contains("nothing was written"));

    // A folder that cannot be made: the read works, the write does not happen.
    QFile blocker(dir_.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ScriptedLink second(radioMemory());
    RecordingHost secondHost;
    const GuardedWriteResult blocked = serviceWriteWithBackup(second, secondHost, false, serviceranges::SquelchTuning,
                                                              documentImage(), dir_.filePath("file/backups"));
    EXPECT_FALSE(blocked.write.ok);
    EXPECT_TRUE(second.radio.writtenAddresses().empty());
    EXPECT_TRUE(secondHost.messages.value(0).text.contains("nothing was written"));
}

TEST(ServiceBackupFormat, DecodesOnlyWholeBackups)
{
    const ServiceBackup::Contents contents{serviceranges::SquelchTuning, QByteArray(20, '\x17')};
    const QByteArray file = ServiceBackup::encode(contents);
    QString error;
    const auto back = ServiceBackup::decode(file, &error);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->range, contents.range);
    EXPECT_EQ(back->data, contents.data);
    // Rejects input one byte short, one byte extra, a fixed twelve-byte input and plain text. Only
    // the exact encoding decodes.
    for (const QByteArray& bad : {file.left(file.size() - 1), file + 'x', QByteArray("RPSVCBK1\x0f\xb4\x0f\xa0", 12),
                                  QByteArray("garbage")})
        EXPECT_FALSE(ServiceBackup::decode(bad, &error)) << bad.toHex().toStdString();
}

TEST(ServiceSessionEndToEnd, ParamReadAndWriteOverTheVirtualRadioOnAPty)
{
    const RadioImage memory = radioMemory(21);
    PtyRadio radio(memory);
    ASSERT_TRUE(radio.open()) << radio.error().toStdString();
    radio.start();
    RecordingHost host;
    {
        SerialLink link(radio.devicePath(), false);
        const ServiceResult read = ServiceSession(link, host, false).read(serviceranges::ParamAdjust);
        ASSERT_TRUE(read.ok) << host.messages.value(0).text.toStdString();
        EXPECT_EQ(*read.data, rangeOf(memory, serviceranges::ParamAdjust));
    }
    QTemporaryDir dir;
    SerialLink link(radio.devicePath(), false);
    const GuardedWriteResult written =
        serviceWriteWithBackup(link, host, false, serviceranges::ParamAdjust, documentImage(), dir.filePath("b"));
    ASSERT_TRUE(written.write.ok);
    EXPECT_EQ(rangeOf(radio.memory(), serviceranges::ParamAdjust), rangeOf(documentImage(), serviceranges::ParamAdjust));
    QString error;
    EXPECT_EQ(ServiceBackup::load(written.backupPath, &error)->data, rangeOf(memory, serviceranges::ParamAdjust));
    // Stops the pseudo-terminal radio explicitly after the test's last use of its memory.
    radio.stop();
}
