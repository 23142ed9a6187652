/*
 * Dialog that edits the company, the section and the four band limits of the document's image.
 * Every widget change passes through a softwareinfo rule (changeSection or leaveEdit) and comes
 * back through setForm, so the widgets show what the rules produced. remembered_ holds the section
 * the limits were last set for. tryAccept applies the rule of a focused edit, stores the grid
 * views, asks before channels would be dropped, then writes a copy of the image and either
 * replaces the document's image or only has the views decode again.
 */
#include "service/SoftwareInfoDlg.h"

#include "app/HelpContext.h"
#include "app/ProgramState.h"
#include "codeplug/ProgramDoc.h"
#include "service/ServiceNumbers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// At most five channel numbers are listed; any more are shown as "...".
constexpr int ChannelsNamed = 5;

bool askBeforeDropping(QWidget* parent, const std::vector<int>& channels)
{
    QMessageBox box(QMessageBox::Warning, programState().applicationName,
                    CSoftwareInfoDlg::dropQuestionText(channels, programState().chinese), QMessageBox::Ok | QMessageBox::Cancel,
                    parent);
    box.button(QMessageBox::Ok)->setText(CSoftwareInfoDlg::tr("OK"));
    box.button(QMessageBox::Cancel)->setText(CSoftwareInfoDlg::tr("Cancel"));
    // Cancel is the default button, so pressing Enter keeps the channels; only OK returns true.
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

} // namespace

CSoftwareInfoDlg::CSoftwareInfoDlg(CProgramDoc* document, QWidget* parent)
    : QDialog(parent)
    , document_(document)
    , company_(new QComboBox(this))
    , section_(new QComboBox(this))
    , dropQuestion_(&askBeforeDropping)
{
    setWindowTitle(tr("Software Information"));
    company_->addItems(softwareinfo::companyItems());
    section_->addItems(softwareinfo::sectionItems());
    helpcontext::setId(company_, int(CompanyId));
    helpcontext::setId(section_, int(SectionId));

    auto* form = new QFormLayout;
    form->addRow(tr("Company"), company_);
    form->addRow(tr("Freq Band"), section_);
    // QT_TR_NOOP only marks the texts; tr(labels[i]) below translates them.
    const char* labels[] = {QT_TR_NOOP("Low Freq 1"), QT_TR_NOOP("High Freq 1"), QT_TR_NOOP("Low Freq 2"), QT_TR_NOOP("High Freq 2")};
    for (int i = 0; i < softwareinfo::LimitCount; ++i) {
        auto* edit = new QLineEdit(this);
        helpcontext::setId(edit, LowFreq1Id + i);
        edit->setMaxLength(6);
        edits_[static_cast<std::size_t>(i)] = edit;
        form->addRow(tr(labels[i]), edit);
        const auto limit = static_cast<softwareinfo::Limit>(i);
        // editingFinished fires when the edit loses focus or Enter is pressed, and applies the
        // pair rule of that limit.
        connect(edit, &QLineEdit::editingFinished, this, [this, limit] { onEditLeft(limit); });
    }

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CSoftwareInfoDlg::tryAccept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    const softwareinfo::Form shown = softwareinfo::show(document_->image());
    setForm(shown);
    // Connected after the first setForm so filling the dialog does not run onSectionChanged.
    connect(section_, &QComboBox::currentIndexChanged, this, &CSoftwareInfoDlg::onSectionChanged);
}

softwareinfo::Form CSoftwareInfoDlg::form() const
{
    softwareinfo::Form form;
    // An empty combo reports -1, which is read as entry 0.
    form.company = std::max(0, company_->currentIndex());
    // Any index other than 1 reads as V Section.
    form.section = section_->currentIndex() == 1 ? softwareinfo::USection : softwareinfo::VSection;
    for (int i = 0; i < softwareinfo::LimitCount; ++i)
        form.limits[static_cast<std::size_t>(i)] = servicenumbers::leadingInt(edits_[static_cast<std::size_t>(i)]->text());
    return form;
}

void CSoftwareInfoDlg::setForm(const softwareinfo::Form& form)
{
    // Without the blocker, setCurrentIndex would re-enter onSectionChanged while the form is half
    // set.
    const QSignalBlocker blockSection(section_);
    company_->setCurrentIndex(form.company);
    section_->setCurrentIndex(form.section);
    remembered_ = form.section;
    for (int i = 0; i < softwareinfo::LimitCount; ++i) {
        QLineEdit* edit = edits_[static_cast<std::size_t>(i)];
        edit->setText(QString::number(form.limits[static_cast<std::size_t>(i)]));
        // Limits 0 and 1 belong to pair 0 and limits 2 and 3 to pair 1; only the section's own
        // pair is enabled.
        edit->setEnabled(form.pairEnabled(i / 2));
    }
}

void CSoftwareInfoDlg::onSectionChanged(int index)
{
    const auto section = index == 1 ? softwareinfo::USection : softwareinfo::VSection;
    if (section == remembered_)
        return;
    softwareinfo::Form current = form();
    // The combo already shows the new section, so form() reports it; putting back remembered_ lets
    // changeSection see a change and load the new section's defaults instead of returning the form
    // unchanged.
    current.section = remembered_;
    setForm(softwareinfo::changeSection(current, section));
}

void CSoftwareInfoDlg::onEditLeft(softwareinfo::Limit limit)
{
    setForm(softwareinfo::leaveEdit(form(), limit));
}

QString CSoftwareInfoDlg::dropQuestionText(const std::vector<int>& channels, bool chinese)
{
    QStringList named;
    // For channels {3, 7, 9, 12, 20, 41} the list reads "3, 7, 9, 12, 20, ..." and the count is 6.
    for (std::size_t i = 0; i < channels.size() && i < ChannelsNamed; ++i)
        named << QString::number(channels[i]);
    if (channels.size() > ChannelsNamed)
        named << QStringLiteral("...");
    const QString list = named.join(QStringLiteral(", "));
    if (chinese)
        return QString::fromUtf8("有 %1 个信道的频率不在新的频段范围内（信道 %2），它们将被删除。\n是否继续？")
            .arg(channels.size())
            .arg(list);
    return QStringLiteral("%1 channel(s) lie outside the new band limits (channel %2) and will be removed.\nDo you want to continue?")
        .arg(channels.size())
        .arg(list);
}

bool CSoftwareInfoDlg::tryAccept()
{
    // A limit still being typed counts as left.
    for (int i = 0; i < softwareinfo::LimitCount; ++i) {
        if (edits_[static_cast<std::size_t>(i)]->hasFocus())
            onEditLeft(static_cast<softwareinfo::Limit>(i));
    }
    // Read after the rules above ran, so the values are the ones the rules kept.
    const softwareinfo::Form values = form();
    // The grid's edits go into the image first, so the check sees them.
    document_->storeViews();
    const std::vector<int> dropped = softwareinfo::channelsDropped(document_->image(), softwareinfo::bandLimitsOf(values));
    // Answering Cancel leaves the dialog open and the image untouched.
    if (!dropped.empty() && !dropQuestion_(this, dropped))
        return false;

    // The values go into a copy so the comparison below can tell whether any byte changed.
    RadioImage image = document_->image();
    softwareinfo::store(values, image);
    // The program state takes the new limits even when no image byte changes.
    programState().bandLimits = softwareinfo::bandLimitsOf(values);
    programState().newDocument = false;
    accept();
    // The views decode the image again with the new limits; an OK that
    // changed no byte leaves the document as modified as it was.
    // An unchanged image is no undo step and no change.
    if (image == document_->image()) {
        document_->redecodeViews();
        return true;
    }
    // The dialog's title is passed along with the new image.
    document_->replaceImage(image, windowTitle());
    return true;
}
