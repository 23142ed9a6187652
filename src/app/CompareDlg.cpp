/*
 * Shows the differences between two images, one per line, in a read-only list with no wrapping.
 * The heading says the data is the same when the list is empty and gives the count otherwise. Copy
 * puts text(), the heading followed by the lines, on the clipboard.
 */
#include "app/CompareDlg.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CCompareDlg::CCompareDlg(const QString& fromName, const QString& toName, const QStringList& differences, QWidget* parent)
    : QDialog(parent)
    , heading_(new QLabel(this))
    , list_(new QPlainTextEdit(this))
    , copy_(new QPushButton(tr("Copy"), this))
{
    setWindowTitle(tr("Compare"));
    // The first arg() fills %1 and %2 with the names and the second fills %3 with the count; three
    // differences end the heading with "differences: 3".
    heading_->setText(differences.isEmpty()
                          ? tr("\"%1\" and \"%2\" hold the same data.").arg(fromName, toName)
                          : tr("From \"%1\" to \"%2\", differences: %3").arg(fromName, toName).arg(differences.size()));
    heading_->setWordWrap(true);
    heading_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    list_->setReadOnly(true);
    list_->setLineWrapMode(QPlainTextEdit::NoWrap);
    list_->setPlainText(differences.join(QLatin1Char('\n')));
    list_->setMinimumSize(520, 280);

    auto* close = new QPushButton(tr("Close"), this);
    connect(copy_, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(text()); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    close->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(copy_);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
}

QString CCompareDlg::text() const
{
    const QString lines = list_->toPlainText();
    // Always ends with a newline. With no differences the text is just the heading and a newline,
    // not an empty line after it.
    return lines.isEmpty() ? heading_->text() + QLatin1Char('\n') : heading_->text() + QLatin1Char('\n') + lines + QLatin1Char('\n');
}
