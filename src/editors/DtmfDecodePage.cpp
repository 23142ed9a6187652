/*
 * Lays out the Decode page's fields: the ID code, the group code, and the stun box with its
 * checkbox, code and type. load fills them from dtmfdecode::load, and store gathers them into a
 * Values and writes them back. The group code is kept in groupByte_ and not read from the combo
 * box. That byte changes only on load or when the user picks an item, so a stored byte no item
 * stands for is written back as it was. The stun code and stun type controls are enabled only
 * while stun activation is checked.
 */
#include "editors/DtmfDecodePage.h"

#include "app/HelpContext.h"
#include "app/ProgramState.h"
#include "editors/CodeValidator.h"
#include "editors/DtmfDecode.h"
#include "editors/DtmfFields.h"
#include "editors/FieldKeyFilter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The 10-character limit matches the bytes the code occupies in the image. The "field<id>" object
// name and the help id tie the widget to its identifier.
QLineEdit* makeCodeEdit(CodeValidator::Accepts accepts, int id, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(dtmfdecode::CodeLength);
    edit->setValidator(new CodeValidator(std::move(accepts), edit));
    edit->setObjectName(QStringLiteral("field%1").arg(id));
    helpcontext::setId(edit, id);
    return edit;
}

QComboBox* makeList(const QStringList& items, int id, QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->addItems(items);
    list->setObjectName(QStringLiteral("field%1").arg(id));
    helpcontext::setId(list, id);
    return list;
}

// Selects the item matching text; with none, shows text with no item.
void showListText(QComboBox* list, const QString& text)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    const int index = dtmfdecode::findListItem(items, text);
    // With no match the index is -1, so no item is selected and the combo box shows the raw text
    // as its placeholder; a match clears any earlier placeholder.
    list->setPlaceholderText(index < 0 ? text : QString());
    list->setCurrentIndex(index);
}

QString label(const char* key)
{
    return dtmffields::decodeTable().field(QString::fromLatin1(key)).label.in(programState().chinese);
}

} // namespace

CDtmfDecodePage::CDtmfDecodePage(RadioImage& image, QWidget* parent)
    : CSheetPage(image, TemplateId, parent)
    , idCode_(makeCodeEdit([](QChar c) { return c.unicode() >= 0x20 && c.unicode() <= 0x7E; }, IdCodeId, this))
    , groupCode_(makeList(dtmfdecode::groupCodeItems(programState().chinese), GroupCodeId, this))
    , stunActivation_(new QCheckBox(label("stunActivation"), this))
    , stunCodeLabel_(new QLabel(label("stunCode"), this))
    , stunCode_(makeCodeEdit(fieldkeys::isDtmfCharacter, StunCodeId, this))
    , stunTypeLabel_(new QLabel(label("stunType"), this))
    , stunType_(makeList(dtmfdecode::stunTypeItems(programState().chinese), StunTypeId, this))
{
    helpcontext::setId(stunActivation_, StunActivationId);
    helpcontext::setId(stunCodeLabel_, StunCodeLabelId);
    helpcontext::setId(stunTypeLabel_, StunTypeLabelId);
    stunCodeLabel_->setBuddy(stunCode_);
    stunTypeLabel_->setBuddy(stunType_);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->addRow(label("idCode"), idCode_);
    form->addRow(label("groupCode"), groupCode_);

    auto* stun = new QGroupBox(tr("Stun"), this);
    helpcontext::setId(stun, StunGroupId);
    auto* stunForm = new QFormLayout(stun);
    stunForm->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    stunForm->addRow(QString(), stunActivation_);
    stunForm->addRow(stunCodeLabel_, stunCode_);
    stunForm->addRow(stunTypeLabel_, stunType_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(stun);
    layout->addStretch();

    // Toggling the checkbox enables or disables the stun code and type controls along with their
    // labels.
    connect(stunActivation_, &QCheckBox::toggled, this, &CDtmfDecodePage::enableStunControls);
    // QComboBox::activated fires only for a user's pick, not for setCurrentIndex in load, so
    // groupByte_ changes only through the user. Clearing the placeholder stops the raw hex text
    // from reappearing.
    connect(groupCode_, &QComboBox::activated, this, [this](int index) {
        groupByte_ = dtmfdecode::groupCodeByte(index);
        groupCode_->setPlaceholderText(QString());
    });
    (new FieldKeyFilter(fieldkeys::Rule::DtmfCode, this))->watch(stunCode_);
}

void CDtmfDecodePage::load()
{
    const bool chinese = programState().chinese;
    const dtmfdecode::Values v = dtmfdecode::load(image_);
    idCode_->setText(v.idCode);
    stunCode_->setText(v.stunCode);
    // Set before the combo box is updated, because store reads groupByte_ and not the combo box's
    // index.
    groupByte_ = v.groupCode;
    showListText(groupCode_, dtmfdecode::groupCodeText(v.groupCode, chinese));
    stunActivation_->setChecked(v.stunActivation);
    // "Tx inhibit" matches item 0 only on the wrapped pass, since item 1 "Transceiver inhibit"
    // does not begin with it.
    showListText(stunType_, dtmfdecode::stunTypeText(v.txInhibit, chinese));
    // Called directly because setChecked emits toggled only when the checked state changes, which
    // would leave the enabling out of step after a reload with the same state.
    enableStunControls(v.stunActivation);
}

void CDtmfDecodePage::store()
{
    dtmfdecode::Values v;
    v.idCode = idCode_->text();
    v.stunCode = stunCode_->text();
    v.groupCode = groupByte_;
    v.stunActivation = stunActivation_->isChecked();
    // Item 0 is "Tx inhibit"; item 1 or no selection (-1) stores false.
    v.txInhibit = stunType_->currentIndex() == 0;
    dtmfdecode::store(image_, v);
}

// The labels are disabled together with their fields, so the row appears inactive as a whole.
void CDtmfDecodePage::enableStunControls(bool on)
{
    for (QWidget* w : {static_cast<QWidget*>(stunCodeLabel_), static_cast<QWidget*>(stunCode_),
                       static_cast<QWidget*>(stunTypeLabel_), static_cast<QWidget*>(stunType_)})
        w->setEnabled(on);
}
