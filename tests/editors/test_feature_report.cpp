// Naming fields for the dump, comparisons and printouts.
#include "TestSupport.h"

#include "codeplug/NewImage.h"
#include "editors/FeatureReport.h"
#include "editors/FeatureTables.h"

#include <QSet>
#include <gtest/gtest.h>

// Each line reads "table title / field label: value", with one line per field, so both languages
// give the same count. An empty value such as the default password leaves nothing after the colon.
TEST(FeatureReport, LinesShowEveryFieldAsTheDialogDoesInBothLanguages)
{
    const RadioImage image = makeDefaultImage();
    const QStringList english = featurereport::lines(image, false);
    const QStringList chinese = featurereport::lines(image, true);
    EXPECT_EQ(english.size(), chinese.size());
    EXPECT_TRUE(english.contains("Optional Features / TOT (s): 30"));
    EXPECT_TRUE(english.contains("Optional Features / Short Press Orange Key: Emergency Call"));
    EXPECT_TRUE(english.contains("Optional Features / Password: "));
    EXPECT_TRUE(chinese.contains("可选功能 / 背光: 自动"));
}

// The optional mask limits the lookup to those bits of the byte. When several fields own the
// masked bits, their names are joined with ", " in the order shown. The byte 0x0C45 holds six
// fields, bits 0x0E of 0x0C70 have no owner, and address 0 belongs to the channel table, which no
// feature table covers.
TEST(FeatureReport, FieldsAtNamesTheOwnersOfABytesBits)
{
    EXPECT_EQ(featurereport::nameAt(0x0C45, false, 0x03), "Optional Features / Short Press Orange Key");
    EXPECT_EQ(featurereport::nameAt(0x0FE4, true), "可选功能 / 开机密码");
    EXPECT_EQ(featurereport::fieldsAt(0x0C45).size(), 6u);
    EXPECT_TRUE(featurereport::fieldsAt(0x0C70, 0x0E).empty()); // bits no dialog owns
    EXPECT_EQ(featurereport::nameAt(0x0C70, false, 0x70), "DTMF Encode / SideTone, DTMF Decode / Stun Activation, DTMF Decode / Stun Type");
    EXPECT_TRUE(featurereport::fieldsAt(0x0000).empty());        // channel table
}

// These checks run over every feature table: table keys are unique and find() returns the same
// table, field keys are unique within a table, every title, label and item has both English and
// Chinese text, and every byte span lies inside the image.
TEST(FeatureReport, EveryTableHasUniqueKeysAndBilingualTexts)
{
    QSet<QString> tableKeys;
    for (const fieldtable::Table* table : featuretables::all()) {
        SCOPED_TRACE(table->key.toStdString());
        EXPECT_FALSE(tableKeys.contains(table->key));
        tableKeys << table->key;
        EXPECT_EQ(featuretables::find(table->key), table);
        EXPECT_FALSE(table->title.english.isEmpty());
        EXPECT_FALSE(table->title.chinese.isEmpty());
        QSet<QString> keys;
        for (const fieldtable::Field& field : table->fields) {
            SCOPED_TRACE(field.key.toStdString());
            EXPECT_FALSE(keys.contains(field.key));
            keys << field.key;
            EXPECT_FALSE(field.label.english.isEmpty());
            EXPECT_FALSE(field.label.chinese.isEmpty());
            for (const fieldtable::Item& item : field.items)
                EXPECT_FALSE(item.text.chinese.isEmpty() || item.text.english.isEmpty());
            for (const fieldtable::ByteSpan& span : fieldtable::byteSpans(field))
                EXPECT_TRUE(span.address >= 0 && span.address < RadioImage::Size);
        }
    }
}
