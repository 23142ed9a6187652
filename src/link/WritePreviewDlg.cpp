/*
 * Builds the write preview: a heading that gives when the last radio image was read and how many
 * changes the write makes, a read-only list of those changes, and Write and Cancel buttons that
 * end the dialog with accept or reject. The caller reads doNotShowAgain() after exec() returns.
 */
#include "link/WritePreviewDlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CWritePreviewDlg::CWritePreviewDlg(const QStringList& changes, const QDateTime& lastRead, QWidget* parent)
    : QDialog(parent)
    , heading_(new QLabel(this))
    , list_(new QPlainTextEdit(this))
    , doNotShow_(new QCheckBox(tr("Do not show again"), this))
    , write_(new QPushButton(tr("Write"), this))
    , cancel_(new QPushButton(tr("Cancel"), this))
{
    setWindowTitle(tr("Write Data"));
    const QString when = lastRead.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // An empty change list picks the first wording, which has no count; three changes give "...
    // makes these changes (3):".
    heading_->setText(changes.isEmpty()
                          ? tr("The image is the same as the last image read from a radio (%1): the write changes nothing.").arg(when)
                          : tr("Compared with the last image read from a radio (%1), the write makes these changes (%2):")
                                .arg(when)
                                .arg(changes.size()));
    heading_->setWordWrap(true);
    list_->setReadOnly(true);
    list_->setLineWrapMode(QPlainTextEdit::NoWrap);
    list_->setPlainText(changes.join(QLatin1Char('\n')));
    // With no changes the list is hidden, so only the heading and the buttons show.
    list_->setVisible(!changes.isEmpty());
    list_->setMinimumSize(460, 220);

    // Write is the default button and takes focus, so Enter goes on with the write.
    write_->setDefault(true);
    connect(write_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(doNotShow_);
    buttons->addStretch(1);
    buttons->addWidget(write_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    write_->setFocus();
}

bool CWritePreviewDlg::doNotShowAgain() const
{
    return doNotShow_->isChecked();
}
