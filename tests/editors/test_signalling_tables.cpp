// The field tables that name the DTMF and MSK fields for reports must show
// every value as the dialogs' own rules do.
#include "codeplug/FieldTable.h"
#include "codeplug/NewImage.h"
#include "editors/DtmfCallList.h"
#include "editors/DtmfDecode.h"
#include "editors/DtmfEncode.h"
#include "editors/DtmfFields.h"
#include "editors/MskCodes.h"
#include "editors/MskFields.h"
#include "editors/TwoToneReport.h"

#include <gtest/gtest.h>

namespace {

// Converts the key to the table's QString key, then loads and renders only that field.
QString shown(const fieldtable::Table& table, const char* key, const RadioImage& image, bool chinese = false)
{
    const fieldtable::Field& field = table.field(QString::fromLatin1(key));
    return fieldtable::valueText(field, fieldtable::load(field, image), chinese);
}

// Three images: the default one, one with odd bits and codes set in several signalling bytes, and
// one that differs from that only in byte 0x0CCF.
std::vector<RadioImage> images()
{
    RadioImage varied = makeDefaultImage();
    varied[0x0CB0] = 0xFF;   // speed 15, other bits set
    varied[0x0CB1] = 0x34;   // 1000 ms from the low five bits
    varied[0x0CB3] = 0x0A;
    varied[0x0C70] = 0x8F;   // side tone, stun activation and type cleared
    varied[0x0CCF] = '#';
    for (int i = 0; i < 10; ++i)
        varied[0x0CC0 + i] = static_cast<std::uint8_t>('A' + i);
    varied[0x0CD0] = '*';
    varied[0x0D10] = '9';
    varied[0x0D11] = 0x00;
    varied[0x0C80] = 'F';
    varied[0x0CA4] = '0';
    RadioImage odd = varied;
    odd[0x0CCF] = 'E';
    return {makeDefaultImage(), varied, odd};
}

} // namespace

// For each image and both languages, the table's text must equal what the dialog loaders produce;
// the numeric encode fields and the plain codes are rendered without the language flag.
TEST(SignallingTables, ShowWhatThePagesShow)
{
    for (const RadioImage& image : images()) {
        for (bool chinese : {false, true}) {
            SCOPED_TRACE(chinese ? "chinese" : "english");
            const dtmfencode::Values e = dtmfencode::load(image);
            const fieldtable::Table& enc = dtmffields::encodeTable();
            EXPECT_EQ(shown(enc, "speed", image), QString::number(e.speed));
            EXPECT_EQ(shown(enc, "firstDigitDelay", image), QString::number(e.firstDigitDelay));
            EXPECT_EQ(shown(enc, "firstDigitTime", image), QString::number(e.firstDigitTime));
            EXPECT_EQ(shown(enc, "starHashDigitTime", image), QString::number(e.starHashDigitTime));

            const dtmfdecode::Values d = dtmfdecode::load(image);
            const fieldtable::Table& dec = dtmffields::decodeTable();
            EXPECT_EQ(shown(dec, "idCode", image), d.idCode);
            EXPECT_EQ(shown(dec, "stunCode", image), d.stunCode);
            // The group code and stun type texts go through the dialog's own text functions with
            // the same language flag.
            EXPECT_EQ(shown(dec, "groupCode", image, chinese), dtmfdecode::groupCodeText(d.groupCode, chinese));
            EXPECT_EQ(shown(dec, "stunType", image, chinese), dtmfdecode::stunTypeText(d.txInhibit, chinese));

            const dtmfcalllist::Entries entries = dtmfcalllist::load(image);
            // Call-list keys are numbered from 1, while the loaded entries are indexed from 0.
            for (int k = 1; k <= dtmfcalllist::EntryCount; ++k)
                EXPECT_EQ(shown(dtmffields::callListTable(), QByteArray("callList" + QByteArray::number(k)), image),
                          entries[static_cast<std::size_t>(k - 1)]);

            const mskcodes::Values m = mskcodes::load(image);
            EXPECT_EQ(shown(mskfields::table(), "idCode", image), m.idCode);
            for (int n = 1; n <= mskcodes::CallListCount; ++n)
                EXPECT_EQ(shown(mskfields::table(), QByteArray("callList" + QByteArray::number(n)), image),
                          m.callList[static_cast<std::size_t>(n - 1)]);
        }
    }
}

TEST(SignallingTables, TwoToneReportNumbersEveryEntry)
{
    const QStringList lines = twotonereport::lines(makeDefaultImage(), false);
    // 118 lines: 6 general settings, 2 tone lines for each of 32 list entries and 6 lines for each
    // of 8 decode entries.
    EXPECT_EQ(lines.size(), 6 + 32 * 2 + 8 * 6);
    EXPECT_EQ(lines.first(), "2-Tone / The first delay time(s): 0.5");
    EXPECT_TRUE(lines.contains("2-Tone / Short beep tone: Off"));
    EXPECT_TRUE(lines.contains("2-Tone / Tone2 Fre 32: 1000.0"));
    EXPECT_EQ(lines.last(), "2-Tone / 2-Tone8 Long tone delay time(s): 0.5");
}
