#include "app/AboutDlg.h"

#include "app/HelpContext.h"
#include "app/ProgramIcon.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {

// Falls back to the built-in icon both when the file is missing and when it cannot be turned into
// a pixmap.
QPixmap aboutIcon(const QString& programDir)
{
    const QString path = QDir(programDir).filePath(QStringLiteral("title.ico"));
    if (QFileInfo::exists(path)) {
        const QIcon icon(path);
        const QPixmap pixmap = icon.pixmap(32, 32);
        if (!pixmap.isNull())
            return pixmap;
    }
    return programicon::pixmap(32);
}

} // namespace

CAboutDlg::CAboutDlg(const Texts& texts, const QString& programDir, QWidget* parent)
    : QDialog(parent)
    , icon_(new QLabel(this))
    , version_(new QLabel(texts.version, this))
    , copyrights_(new QLabel(texts.copyrights, this))
    , owner_(new QLabel(texts.copyrightsOwner, this))
{
    setWindowTitle(texts.aboutTitle);
    // The texts come from the settings file, so plain text keeps any markup-like characters from
    // being shown as rich text.
    version_->setTextFormat(Qt::PlainText);
    copyrights_->setTextFormat(Qt::PlainText);
    owner_->setTextFormat(Qt::PlainText);
    icon_->setPixmap(aboutIcon(programDir));
    icon_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->setHorizontalSpacing(16);
    layout->addWidget(icon_, 0, 0, 4, 1);
    layout->addWidget(version_, 0, 1);
    layout->addWidget(copyrights_, 1, 1);
    layout->addWidget(owner_, 2, 1);
    layout->addWidget(new QLabel(tr("All rights reserved."), this), 3, 1);
    layout->addWidget(ok, 0, 2, Qt::AlignTop);
    layout->setColumnStretch(1, 1);
    // Attaches the dialog's help context id, so help requests from it can find this dialog's
    // topic.
    helpcontext::setId(this, TemplateId);
}
