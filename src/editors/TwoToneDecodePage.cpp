/*
 * Provides the page for one decode entry and the page that holds all eight entries on tabs. Each
 * entry page keeps six CRuleSpinBox fields made by makeField from a field kind, a length and an
 * id. load fills them from loadDecode through showValue; store reads them back with readValue and
 * writes them with storeDecode. CTwoToneDecodeTabs is itself a page of the outer dialog and passes
 * load and store to its inner CSheetTabs, so only the entry on show is refreshed or written.
 */
#include "editors/TwoToneDecodePage.h"

#include "editors/FieldKeyFilter.h"
#include "editors/RuleSpinBox.h"
#include "editors/TwoToneBlock.h"
#include "editors/TwoToneFields.h"
#include "editors/TwoToneReport.h"
#include "app/ProgramState.h"

#include <QFormLayout>
#include <QTabBar>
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

CTwoToneDecodePage::CTwoToneDecodePage(RadioImage& image, int entry, QWidget* parent)
    : CSheetPage(image, FirstTemplateId + entry - 1, parent)
    , entry_(entry)
    , aTone_(makeField(ToneField, 6, AToneId, this))
    , bTone_(makeField(ToneField, 6, BToneId, this))
    , firstDelay_(makeField(DelayField, 4, FirstDelayId, this))
    , secondDelay_(makeField(DelayField, 4, SecondDelayId, this))
    , interval_(makeField(IntervalField, 3, IntervalId, this))
    , longToneDelay_(makeField(DelayField, 4, LongToneDelayId, this))
{
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->addRow(label(Label::ATone), aTone_);
    form->addRow(label(Label::BTone), bTone_);
    form->addRow(label(Label::FirstDelay), firstDelay_);
    form->addRow(label(Label::SecondDelay), secondDelay_);
    form->addRow(label(Label::Interval), interval_);
    form->addRow(label(Label::LongToneDelay), longToneDelay_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();

    (new FieldKeyFilter(fieldkeys::Rule::TwoTone, this))->watch(this);
}

void CTwoToneDecodePage::load()
{
    // The entry is read from the image each time the page comes on show, so changes stored
    // elsewhere appear.
    const DecodeEntry e = loadDecode(image_, entry_);
    showValue(aTone_, ToneField, e.aTone);
    showValue(bTone_, ToneField, e.bTone);
    showValue(firstDelay_, DelayField, e.firstDelay);
    showValue(secondDelay_, DelayField, e.secondDelay);
    showValue(interval_, IntervalField, e.interval);
    showValue(longToneDelay_, DelayField, e.longToneDelay);
}

void CTwoToneDecodePage::store()
{
    // The entry is built fresh from all six fields, so every value and every companion of the
    // entry is rewritten, not only the edited ones.
    DecodeEntry e;
    e.aTone = readValue(aTone_, ToneField);
    e.bTone = readValue(bTone_, ToneField);
    e.firstDelay = readValue(firstDelay_, DelayField);
    e.secondDelay = readValue(secondDelay_, DelayField);
    e.interval = readValue(interval_, IntervalField);
    e.longToneDelay = readValue(longToneDelay_, DelayField);
    storeDecode(image_, entry_, e);
}

CTwoToneDecodeTabs::CTwoToneDecodeTabs(RadioImage& image, QWidget* parent)
    : CSheetPage(image, TemplateId, parent)
    , tabs_(new CSheetTabs(this))
{
    tabs_->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { min-width: 56px; }"));
    tabs_->setUsesScrollButtons(true);
    // Pages are created without a parent and the tab widget takes them over when they are added.
    // The first addPage loads entry 1 at once.
    for (int n = 1; n <= DecodeEntryCount; ++n)
        tabs_->addPage(new CTwoToneDecodePage(image, n), twotonereport::entryTitle(n));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
}

void CTwoToneDecodeTabs::load()
{
    // Only the page on show reloads; the other entries load when their tab is entered.
    if (CSheetPage* page = tabs_->currentPage())
        page->load();
}

void CTwoToneDecodeTabs::store()
{
    // Only the entry on show is written here; the others were stored when their tab was left.
    tabs_->storeCurrent();
}

CTwoToneDecodePage* CTwoToneDecodeTabs::entryPage(int n) const
{
    // Tabs are added in entry order, so entry n sits at index n - 1. For n outside 1..8, widget()
    // returns null and so does this.
    return qobject_cast<CTwoToneDecodePage*>(tabs_->widget(n - 1));
}
