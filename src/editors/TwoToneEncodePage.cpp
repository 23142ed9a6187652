/*
 * Provides the Encode page of the 2-Tone dialog: five timing fields, a short beep check box and a
 * 32-row CEntryGrid for the tone list. The page is filled from loadEncode when it comes on show
 * and written back whole through storeEncode when it leaves. The timing fields use the same
 * makeField, showValue and readValue helpers as the decode page. Tone cells hold text, and an
 * empty cell means no tone.
 */
#include "editors/TwoToneEncodePage.h"

#include "app/HelpContext.h"
#include "app/ProgramState.h"
#include "editors/EntryGrid.h"
#include "editors/FieldKeyFilter.h"
#include "editors/RuleSpinBox.h"
#include "editors/TwoToneBlock.h"
#include "editors/TwoToneFields.h"
#include "editors/TwoToneReport.h"
#include "app/ProgramState.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace twotone;
using namespace twotonefields;
using twotonereport::Label;

namespace {

QString label(Label which)
{
    return twotonereport::text(which, programState().chinese);
}

} // namespace

namespace {

CEntryGrid::Setup toneListSetup()
{
    const ProgramState& state = programState();
    CEntryGrid::Setup s;
    s.entries = ToneListCount;
    // Three columns: the row number, Tone1 and Tone2. Cells take at most 6 characters, are checked
    // by numberValidator while typed and pass through toneCellText when committed.
    s.titles = {state.text("Num", "编号"), twotonereport::text(Label::Tone1, state.chinese), twotonereport::text(Label::Tone2, state.chinese)};
    s.widths = {0.51, 1.22, 1.22};
    s.maxLength = 6;
    s.validator = numberValidator();
    s.commitRule = toneCellText;
    return s;
}

QString toneText(const Tone& tone)
{
    // An empty Tone shows as an empty cell; any other tone is formatted in ToneField units.
    return tone ? formatUnits(ToneField, *tone) : QString();
}

Tone cellTone(const QString& text)
{
    // A blank or whitespace-only cell reads as no tone, which storeListTone then writes as
    // EmptyTone with a companion of 0.
    if (text.trimmed().isEmpty())
        return {};
    return readUnits(ToneField, text);
}

} // namespace

CTwoToneEncodePage::CTwoToneEncodePage(RadioImage& image, QWidget* parent)
    : CSheetPage(image, TemplateId, parent)
    , firstDelay_(makeField(DelayField, 4, FirstDelayId, this))
    , secondDelay_(makeField(DelayField, 4, SecondDelayId, this))
    , longToneDelay_(makeField(DelayField, 4, LongToneDelayId, this))
    , toneInterval_(makeField(IntervalField, 3, ToneIntervalId, this))
    , txRiseDelay_(makeField(TxRiseField, 4, TxRiseDelayId, this))
    , shortBeep_(new QCheckBox(label(Label::ShortBeep), this))
    , toneList_(new CEntryGrid(toneListSetup(), this))
{
    helpcontext::setId(shortBeep_, ShortBeepId);
    helpcontext::setId(toneList_, ToneListId);
    toneList_->editor()->setObjectName(QStringLiteral("toneEditor"));

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->addRow(label(Label::FirstDelay), firstDelay_);
    form->addRow(label(Label::SecondDelay), secondDelay_);
    form->addRow(label(Label::LongToneDelay), longToneDelay_);
    form->addRow(label(Label::ToneInterval), toneInterval_);
    form->addRow(label(Label::TxRiseDelay), txRiseDelay_);
    // The empty label puts the check box in the field column, under the times.
    form->addRow(QString(), shortBeep_);

    auto* fields = new QVBoxLayout;
    fields->addLayout(form);
    fields->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields);
    // Stretch factor 1 gives the grid the spare width.
    layout->addWidget(toneList_, 1);

    (new FieldKeyFilter(fieldkeys::Rule::TwoTone, this))->watch(this);
}

void CTwoToneEncodePage::load()
{
    const EncodeValues v = loadEncode(image_);
    showValue(firstDelay_, DelayField, v.firstDelay);
    showValue(secondDelay_, DelayField, v.secondDelay);
    showValue(longToneDelay_, DelayField, v.longToneDelay);
    showValue(toneInterval_, IntervalField, v.toneInterval);
    showValue(txRiseDelay_, TxRiseField, v.txRiseDelay);
    shortBeep_->setChecked(v.shortBeep);
    for (int k = 1; k <= ToneListCount; ++k) {
        const TonePair& pair = v.toneList[static_cast<std::size_t>(k - 1)];
        toneList_->setText(k, 1, toneText(pair.tone1));
        toneList_->setText(k, 2, toneText(pair.tone2));
    }
}

void CTwoToneEncodePage::store()
{
    // The cell editor is closed before the cells are read, so text() sees the cell that was last
    // being typed in.
    toneList_->closeEditor();
    EncodeValues v;
    v.firstDelay = readValue(firstDelay_, DelayField);
    v.secondDelay = readValue(secondDelay_, DelayField);
    v.longToneDelay = readValue(longToneDelay_, DelayField);
    v.toneInterval = readValue(toneInterval_, IntervalField);
    v.txRiseDelay = readValue(txRiseDelay_, TxRiseField);
    v.shortBeep = shortBeep_->isChecked();
    // All 32 rows are read, from cell columns 1 and 2; column 0 holds the row number.
    for (int k = 1; k <= ToneListCount; ++k) {
        TonePair& pair = v.toneList[static_cast<std::size_t>(k - 1)];
        pair.tone1 = cellTone(toneList_->text(k, 1));
        pair.tone2 = cellTone(toneList_->text(k, 2));
    }
    storeEncode(image_, v);
}
