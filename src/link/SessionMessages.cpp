/*
 * Builds every text the transfer sessions show to the user. Texts that have string-table numbers
 * go through QCoreApplication::translate under the "CodeplugSession" context, so their language
 * follows the installed translator and not the chinese flag. All other texts are English and
 * Chinese literal pairs, picked by that flag. message starts from an Ok-only message with an empty
 * caption, then fills in the text and, for some ids, the caption and buttons. A detail that is not
 * empty is added after a newline.
 */
#include "link/SessionMessages.h"

#include <QCoreApplication>

namespace {

// Both literals are UTF-8 bytes, so the chosen one is always decoded with fromUtf8.
QString pick(bool chinese, const char* english, const char* chineseUtf8)
{
    return QString::fromUtf8(chinese ? chineseUtf8 : english);
}

// String-table texts come from the language bundle.
QString portOpenFailedText()
{
    return QCoreApplication::translate("CodeplugSession",
                                       "Could not Open the Port, Please check whether the Port are occupied or the device are ok");
}

QString communicationErrorText()
{
    return QCoreApplication::translate("CodeplugSession", "Communication Error, Please check all the connections and the radio power");
}

QString programInterruptText()
{
    return QCoreApplication::translate("CodeplugSession", "Program Interrupt, Please reset the radio and try again");
}

QString bandOverRangeText()
{
    return QCoreApplication::translate(
        "CodeplugSession",
        "\n\nThe frequency band over the range of the radio.\nClick the OK button to continue, or click Cancel button to exit.");
}

} // namespace

namespace SessionTexts {

SessionMessage message(SessionMessageId id, bool chinese, const QString& detail)
{
    // Fields in order: id, text, caption and buttons. The caption stays empty unless a case sets
    // one.
    SessionMessage m{id, {}, {}, MessageButtons::Ok};
    switch (id) {
    case SessionMessageId::PortOpenFailed:
        m.text = portOpenFailedText();
        break;
    case SessionMessageId::CommunicationError:
        m.text = communicationErrorText();
        m.buttons = MessageButtons::RetryCancel;
        break;
    case SessionMessageId::ProgramInterrupt:
        m.text = programInterruptText();
        break;
    case SessionMessageId::BandOverRange:
        m.text = bandOverRangeText();
        m.caption = pick(chinese, "Caution", "注意");
        m.buttons = MessageButtons::OkCancel;
        break;
    case SessionMessageId::RadioTypeMismatch:
        m.text = pick(chinese, "Because the type of radio does not match,\ncommunications is interrupt.", "对讲机类型不匹配,无法通讯。");
        m.caption = pick(chinese, "Caution", "警告");
        break;
    case SessionMessageId::BandNotMatch:
        m.text = pick(chinese, "Frequency band is not match", "频段不匹配");
        break;
    case SessionMessageId::BandInvalid:
        m.text = pick(chinese, "Frequency band is invalid", "频段非法");
        break;
    case SessionMessageId::PasswordError:
        m.text = pick(chinese, "Password Error!", "密码错误！");
        break;
    case SessionMessageId::PartlyWritten:
        m.text = pick(chinese,
                      "The write did not finish: the radio now holds a partly written memory.\n"
                      "Write the data to the radio again before using it.",
                      "写入未完成：对讲机中的数据只写入了一部分。\n请在使用对讲机之前重新写入数据。");
        m.caption = pick(chinese, "Caution", "注意");
        break;
    case SessionMessageId::VerifyFailed:
        m.text = pick(chinese, "Verify failed: the radio does not hold what was written. It differs at:",
                      "写入校验失败：对讲机中的数据与写入的不同，不同之处：");
        break;
    case SessionMessageId::Verified:
        m.text = pick(chinese, "Write verified: the radio holds exactly the data written.", "写入校验成功：对讲机中的数据与写入的完全相同。");
        break;
    // These ids keep an empty text, so a detail "x" gives the text "\nx".
    case SessionMessageId::ServiceReadDone:
    case SessionMessageId::ServiceWriteDone:
    case SessionMessageId::ServiceBackupFailed:
        break; // worded by the service transfers
    }
    // For example, PortOpenFailed with the detail "Access denied" ends as the port text, a
    // newline, then "Access denied".
    if (!detail.isEmpty())
        m.text += QLatin1Char('\n') + detail;
    return m;
}

QString waitingForRadio(bool chinese)
{
    return pick(chinese, "Waiting the response from radio....", "请等待对讲机响应....");
}

QString readTitle(bool chinese)
{
    return pick(chinese, "Read Data", "读数据");
}

QString writeTitle(bool chinese)
{
    return pick(chinese, "Write Data", "写数据");
}

QString verifying(bool chinese, int row)
{
    // The row replaces %1: row 12 gives "Verifying 12".
    return pick(chinese, "Verifying %1", "正在校验 %1").arg(row);
}

QString completedStatus(bool write, double seconds, bool chinese)
{
    // One decimal with rounding: 12.34 seconds gives "12.3", so a read shows "Read completed in
    // 12.3 s.".
    const QString time = QString::number(seconds, 'f', 1);
    if (write)
        return pick(chinese, "Write completed in %1 s.", "写入完成，用时 %1 秒。").arg(time);
    return pick(chinese, "Read completed in %1 s.", "读取完成，用时 %1 秒。").arg(time);
}

} // namespace SessionTexts
