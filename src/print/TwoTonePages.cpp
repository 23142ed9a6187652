/*
 * Lays out the two two-tone report pages. The decode page prints each decode entry as a labelled
 * block of six values, alternating between a left column and a right column. The encode page
 * prints the shared timing settings, then a 32-row tone table in two halves, with rules separating
 * the numbers from the tones. Values are read straight from the image and turned into text here.
 */
#include "print/SectionPages.h"

#include "codeplug/ImageLayout.h"

namespace rp = layout::report;

namespace {

// A tone in 0.1 Hz, high byte first; an unset tone (high byte 0xFF) prints
// as empty text.
QString toneText(const RadioImage& image, int offset)
{
    if (image[offset] == 0xFF)
        return {};
    // A word of 1000 prints as "100.0".
    return QString::asprintf("%4.1f", imageWord(image, offset) / 10.0);
}

QString tenthsText(int value)
{
    // A byte of 25 prints as "2.5" seconds.
    return QString::asprintf("%2.1f", value / 10.0);
}

void decodeEntry(PageWriter& page, const RadioImage& image, int k)
{
    const int shift = (k % 2) * 32;
    const int n = 9 * (k / 2);
    const int entry = layout::TwoToneDecode.offset + rp::TwoToneDecodeEntrySize * k;
    const auto row = [&](int line, const QString& label, const QString& value) {
        page.at(4 + shift, line + n, label);
        page.at(26 + shift, line + n, value);
    };
    page.at(3 + shift, 4 + n, QStringLiteral("2-Tone %1:").arg(k + 1));
    row(5, page.pick("A Tone (Hz):", "A 音 (Hz):"), toneText(image, entry));
    row(6, page.pick("B Tone (Hz):", "B 音 (Hz):"), toneText(image, entry + 2));
    row(7, page.pick("The first delay time (s):", "第一音频持续时间 (s):"), tenthsText(image[entry + 4]));
    row(8, page.pick("The second delay time (s):", "第二音频持续时间 (s):"), tenthsText(image[entry + 5]));
    // The long tone delay is read from byte +7 and shown before the interval, which comes from
    // byte +6.
    row(9, page.pick("Long tone delay time (s):", "长音持续时间 (s):"), tenthsText(image[entry + 7]));
    row(10, page.pick("Interval time (s):", "音频间隔时间 (s):"), tenthsText(image[entry + 6]));
}

void encodeSettings(PageWriter& page, const RadioImage& image)
{
    const auto row = [&](int line, const QString& label, const QString& value) {
        page.at(6, line, label);
        page.at(30, line, value);
    };
    row(4, page.pick("The first delay time(s):", "第一音频持续时间 (s):"), tenthsText(image[rp::TwoToneFirstDelay]));
    row(5, page.pick("The second delay time(s):", "第二音频持续时间 (s):"), tenthsText(image[rp::TwoToneSecondDelay]));
    row(6, page.pick("Long tone delay time(s):", "长音持续时间 (s):"), tenthsText(image[rp::TwoToneLongDelay]));
    row(7, page.pick("Tone interval time(s):", "音频间隔时间 (s):"),
        QString::asprintf("%2.1f", imageWord(image, rp::TwoToneInterval) / 20.0));
    row(8, page.pick("Txrise delay time(s):", "上升发射延迟时间 (s):"),
        QString::asprintf("%3.2f", imageWord(image, rp::TwoToneTxRise) / 20.0));
    row(9, page.pick("Short beep tone:", "短哔音:"),
        imageBit(image, rp::TwoToneShortBeep, 0) ? page.pick("On", "开") : page.pick("Off", "关"));
}

void encodeTable(PageWriter& page, const RadioImage& image)
{
    for (int shift : {0, 28}) {
        page.at(6 + shift, 12, page.pick("Num", "编号"));
        if (page.chinese()) {
            // Chinese headings are placed in half columns, so 27 + 2 * shift half columns is
            // column 13.5 + shift.
            page.text(page.halfCols(27 + 2 * shift), page.line(12), QStringLiteral("音频1"));
            page.text(page.halfCols(47 + 2 * shift), page.line(12), QStringLiteral("音频2"));
        } else {
            page.at(12 + shift, 12, QStringLiteral("Tone Fre1"));
            page.at(22 + shift, 12, QStringLiteral("Tone Fre2"));
        }
    }
    for (int i = 0; i < 16; ++i) {
        const int y = page.line(13 + i) + 25;
        const int first = rp::TwoToneEncodeTones + rp::TwoToneEntrySize * i;
        // The left half prints entries 1..16 from TwoToneEncodeTones and the right half prints
        // 17..32 from TwoToneEncodeTonesSecond; each entry holds two tones two bytes apart.
        const int second = rp::TwoToneEncodeTonesSecond + rp::TwoToneEntrySize * i;
        page.text(page.col(7), y, QString::number(i + 1));
        page.text(page.col(13), y, toneText(image, first));
        page.text(page.col(23), y, toneText(image, first + 2));
        page.text(page.col(35), y, QString::number(i + 17));
        page.text(page.col(41), y, toneText(image, second));
        page.text(page.col(51), y, toneText(image, second + 2));
    }
    const int underTitles = page.line(13) - 15;
    page.rule(page.col(6) - 25, underTitles, page.col(30), underTitles);
    page.rule(page.col(34) - 25, underTitles, page.col(58), underTitles);
    for (int x : {11, 39})
        page.rule(page.col(x), page.line(12) - 25, page.col(x), page.line(29) + 25);
}

} // namespace

void layoutTwoToneDecodePage(PageWriter& page, const RadioImage& image)
{
    page.title(page.pick("2-Tone Decode", "2-Tone 解码"));
    for (int k = 0; k < rp::TwoToneDecodeEntries; ++k)
        decodeEntry(page, image, k);
}

void layoutTwoToneEncodePage(PageWriter& page, const RadioImage& image)
{
    page.title(page.pick("2-Tone Encode", "2-Tone 编码"));
    encodeSettings(page, image);
    encodeTable(page, image);
}
