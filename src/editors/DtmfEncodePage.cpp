/*
 * Builds the DTMF Encode page as a right-aligned form of four rule-driven spin fields and a
 * side-tone check box, labelled from the encode field table in the program's language. Each spin
 * field's two rules read its text with dtmfencode::readNumber and give back QString::number of the
 * normalised or spun value. load() copies dtmfencode::load's values into the widgets, and store()
 * normalises every field before reading the numbers back for dtmfencode::store. The key filter is
 * installed last, so it covers every widget the constructor made.
 */
#include "editors/DtmfEncodePage.h"

#include "app/HelpContext.h"
#include "app/ProgramState.h"
#include "editors/DtmfEncode.h"
#include "editors/DtmfFields.h"
#include "editors/FieldKeyFilter.h"
#include "editors/RuleSpinBox.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace {

using Normalize = int (*)(int);
using Spin = int (*)(int, int);

// The lambdas capture plain function pointers, so one helper serves all four fields. The object
// name and the help id both come from the control id, e.g. SpeedId 1084 gives "field1084".
// maxLength is 2 for speed (up to "15") and 4 for the millisecond fields (up to "1000").
CRuleSpinBox* makeField(Normalize normalize, Spin spin, int maxLength, int id, QWidget* parent)
{
    auto* box = new CRuleSpinBox(
        [normalize](const QString& text) { return QString::number(normalize(dtmfencode::readNumber(text))); },
        [spin](const QString& text, int delta) { return QString::number(spin(dtmfencode::readNumber(text), delta)); },
        maxLength, parent);
    box->setObjectName(QStringLiteral("field%1").arg(id));
    helpcontext::setId(box, id);
    return box;
}

// Looks a field up in the encode table by key and picks its label by programState().chinese at
// call time, so the labels are fixed once the page is built.
QString label(const char* key)
{
    return dtmffields::encodeTable().field(QString::fromLatin1(key)).label.in(programState().chinese);
}

} // namespace

CDtmfEncodePage::CDtmfEncodePage(RadioImage& image, QWidget* parent)
    : CSheetPage(image, TemplateId, parent)
    , speed_(makeField(dtmfencode::normalizeSpeed, dtmfencode::spinSpeed, 2, SpeedId, this))
    , firstDelay_(makeField(dtmfencode::normalizeFirstDigitDelay, dtmfencode::spinFirstDigitDelay, 4, FirstDelayId, this))
    , firstTime_(makeField(dtmfencode::normalizeDigitTime, dtmfencode::spinDigitTime, 4, FirstTimeId, this))
    , starHashTime_(makeField(dtmfencode::normalizeDigitTime, dtmfencode::spinDigitTime, 4, StarHashTimeId, this))
    , sideTone_(new QCheckBox(label("sideTone"), this))
{
    // The check box was made in the initialiser list, so only its help id is set here; the spin
    // fields got theirs in makeField.
    helpcontext::setId(sideTone_, SideToneId);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->addRow(label("speed"), speed_);
    form->addRow(label("firstDigitDelay"), firstDelay_);
    form->addRow(label("firstDigitTime"), firstTime_);
    form->addRow(label("starHashDigitTime"), starHashTime_);
    // An empty label puts the check box in the field column under the spin fields, with its own
    // text beside it.
    form->addRow(QString(), sideTone_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    // The stretch keeps the form at the top when the page is taller than the form.
    layout->addStretch();

    (new FieldKeyFilter(fieldkeys::Rule::DtmfEncode, this))->watch(this);
}

void CDtmfEncodePage::load()
{
    const dtmfencode::Values v = dtmfencode::load(image_);
    speed_->setValue(QString::number(v.speed));
    firstDelay_->setValue(QString::number(v.firstDigitDelay));
    firstTime_->setValue(QString::number(v.firstDigitTime));
    starHashTime_->setValue(QString::number(v.starHashDigitTime));
    sideTone_->setChecked(v.sideTone);
}

// Normalising first brings each field's text to one of its rule's values before it is read, so
// what is stored matches what the field shows after being left.
void CDtmfEncodePage::store()
{
    for (CRuleSpinBox* field : {speed_, firstDelay_, firstTime_, starHashTime_})
        field->normalize();
    dtmfencode::Values v;
    v.speed = dtmfencode::readNumber(speed_->value());
    v.firstDigitDelay = dtmfencode::readNumber(firstDelay_->value());
    v.firstDigitTime = dtmfencode::readNumber(firstTime_->value());
    v.starHashDigitTime = dtmfencode::readNumber(starHashTime_->value());
    v.sideTone = sideTone_->isChecked();
    dtmfencode::store(image_, v);
}
