/*
 * Builds the 2-Tone dialog's texts in English or Chinese and turns an image's 2-Tone settings into
 * report lines. A fixed table pairs each Label with its two texts, and text() finds a label's
 * entry by scanning it. lines() loads the encode values once, then each decode entry in turn. It
 * formats every value with the same NumberField rules the dialog's fields use, so the report
 * matches what the dialog shows.
 */
#include "editors/TwoToneReport.h"

#include "editors/TwoToneBlock.h"
#include "editors/TwoToneRules.h"

namespace twotonereport {

namespace {

using namespace twotone;

struct Pair {
    Label label;
    const char* english;
    const char* chinese;
};

// One row per Label; a label with no row makes text() return an empty string.
constexpr Pair Texts[] = {
    {Label::Title, "2-Tone", "2-Tone"},
    {Label::FirstDelay, "The first delay time(s)", "第一延时时间(秒)"},
    {Label::SecondDelay, "The second delay time(s)", "第二延时时间(秒)"},
    {Label::LongToneDelay, "Long tone delay time(s)", "长音延时时间(秒)"},
    {Label::ToneInterval, "Tone interval time(ms)", "音频间隔时间(毫秒)"},
    {Label::TxRiseDelay, "Tx rise delay time(ms)", "发射上升延时时间(毫秒)"},
    {Label::ShortBeep, "Short beep tone", "短提示音"},
    {Label::Tone1, "Tone1 Fre", "音频1"},
    {Label::Tone2, "Tone2 Fre", "音频2"},
    {Label::ATone, "A Tone(HZ)", "A音频(HZ)"},
    {Label::BTone, "B Tone(HZ)", "B音频(HZ)"},
    {Label::Interval, "Interval time(s)", "间隔时间(秒)"},
};

QString toneText(const Tone& tone)
{
    // A tone that tests false is shown as an empty value, not as a number.
    return tone ? formatUnits(ToneField, *tone) : QString();
}

} // namespace

QString text(Label label, bool chinese)
{
    // A linear scan, which is enough for a dozen rows.
    for (const Pair& p : Texts)
        if (p.label == label)
            return QString::fromUtf8(chinese ? p.chinese : p.english);
    return {};
}

QString entryTitle(int n)
{
    return QStringLiteral("2-Tone%1").arg(n);
}

QStringList lines(const RadioImage& image, bool chinese)
{
    // Every line starts with the dialog title, for example "2-Tone / The first delay time(s): 1.5"
    // in English.
    const QString prefix = text(Label::Title, chinese) + QStringLiteral(" / ");
    auto line = [&](const QString& name, const QString& value) { return prefix + name + QStringLiteral(": ") + value; };
    auto t = [chinese](Label label) { return text(label, chinese); };

    QStringList out;
    const EncodeValues e = loadEncode(image);
    out << line(t(Label::FirstDelay), formatUnits(DelayField, e.firstDelay))
        << line(t(Label::SecondDelay), formatUnits(DelayField, e.secondDelay))
        << line(t(Label::LongToneDelay), formatUnits(DelayField, e.longToneDelay))
        << line(t(Label::ToneInterval), formatUnits(IntervalField, e.toneInterval))
        << line(t(Label::TxRiseDelay), formatUnits(TxRiseField, e.txRiseDelay))
        << line(t(Label::ShortBeep), e.shortBeep ? (chinese ? QString::fromUtf8("开") : QStringLiteral("On"))
                                                 : (chinese ? QString::fromUtf8("关") : QStringLiteral("Off")));
    // Tone pairs are numbered from 1 while the array is indexed from 0, so pair 3 is toneList[2]
    // and gives lines such as "2-Tone / Tone1 Fre 3: ...".
    for (int k = 1; k <= ToneListCount; ++k) {
        const TonePair& pair = e.toneList[static_cast<std::size_t>(k - 1)];
        out << line(QStringLiteral("%1 %2").arg(t(Label::Tone1)).arg(k), toneText(pair.tone1))
            << line(QStringLiteral("%1 %2").arg(t(Label::Tone2)).arg(k), toneText(pair.tone2));
    }
    // Each decode entry gives six lines whose names start with its title, for example "2-Tone /
    // 2-Tone2 A Tone(HZ): ...". Its tones are formatted directly, with no empty case.
    for (int n = 1; n <= DecodeEntryCount; ++n) {
        const DecodeEntry d = loadDecode(image, n);
        const QString entry = entryTitle(n) + u' ';
        out << line(entry + t(Label::ATone), formatUnits(ToneField, d.aTone))
            << line(entry + t(Label::BTone), formatUnits(ToneField, d.bTone))
            << line(entry + t(Label::FirstDelay), formatUnits(DelayField, d.firstDelay))
            << line(entry + t(Label::SecondDelay), formatUnits(DelayField, d.secondDelay))
            << line(entry + t(Label::Interval), formatUnits(IntervalField, d.interval))
            << line(entry + t(Label::LongToneDelay), formatUnits(DelayField, d.longToneDelay));
    }
    return out;
}

} // namespace twotonereport
