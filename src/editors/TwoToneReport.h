#pragma once

#include "codeplug/RadioImage.h"

#include <QString>
#include <QStringList>

// The 2-Tone dialog's texts in both languages, and its fields as report
// lines ("2-Tone / Field: value", the tone list and the decode entries
// numbered) with the texts the dialog shows. Its values (big-endian words,
// tenths) do not fit a field table, so the report is made here.
namespace twotonereport {

enum class Label {
    Title,
    FirstDelay,
    SecondDelay,
    LongToneDelay,
    ToneInterval,
    TxRiseDelay,
    ShortBeep,
    Tone1,
    Tone2,
    ATone,
    BTone,
    Interval,
};

QString text(Label label, bool chinese);
// "2-Tone1" .. "2-Tone8", the same in both languages.
QString entryTitle(int n);

QStringList lines(const RadioImage& image, bool chinese);

} // namespace twotonereport
