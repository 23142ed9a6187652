/*
 * Shows the backups of reads in a list. rowsOf loads each backup to count its used channels,
 * giving -1 when the load fails. The constructor makes one item per row and stores the full path
 * in the item's user data. Open and Compare emit a signal with selectedPath(), and updateButtons
 * keeps the two buttons enabled only while a row is selected; Compare also needs canCompare.
 */
#include "app/BackupListDlg.h"

#include "codeplug/DatFile.h"
#include "codeplug/ImageLayout.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Counts non-empty channels from FirstChannel to LastChannel, both ends included.
int usedChannels(const RadioImage& image)
{
    int used = 0;
    for (int channel = layout::FirstChannel; channel <= layout::LastChannel; ++channel)
        used += isChannelEmpty(image, channel) ? 0 : 1;
    return used;
}

} // namespace

// Rows keep the order of backups.list(). Every file is loaded in full, so building the rows costs
// one load per backup.
std::vector<CBackupListDlg::Row> CBackupListDlg::rowsOf(const ImageBackups& backups)
{
    std::vector<Row> rows;
    for (const ImageBackups::Entry& entry : backups.list()) {
        RadioImage image;
        const bool loaded = DatFile::load(entry.path, &image).ok;
        rows.push_back({entry.path, entry.time, loaded ? usedChannels(image) : -1});
    }
    return rows;
}

CBackupListDlg::CBackupListDlg(const QString& folder, const std::vector<Row>& rows, bool canCompare, QWidget* parent)
    : QDialog(parent)
    , list_(new QTreeWidget(this))
    , open_(new QPushButton(tr("Open"), this))
    , compare_(new QPushButton(tr("Compare with Document"), this))
    , canCompare_(canCompare)
{
    setWindowTitle(tr("Open Backup"));
    // The heading changes when there are no rows, telling where backups will be saved instead of
    // introducing the list.
    auto* heading = new QLabel(rows.empty() ? tr("No backups yet. Every complete read from a radio is saved in %1").arg(QDir::toNativeSeparators(folder))
                                            : tr("Every complete read from a radio, newest first (folder %1):").arg(QDir::toNativeSeparators(folder)),
                               this);
    heading->setWordWrap(true);
    heading->setTextInteractionFlags(Qt::TextSelectableByMouse);

    list_->setHeaderLabels({tr("Read at"), tr("Channels"), tr("File")});
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    for (const Row& row : rows) {
        auto* item = new QTreeWidgetItem(list_);
        // A fixed numeric format whose text order matches time order.
        item->setText(0, row.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        // A backup whose load failed (channels -1) is shown as "unreadable", not as a count.
        item->setText(1, row.channels < 0 ? tr("unreadable") : QString::number(row.channels));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setText(2, QFileInfo(row.path).fileName());
        // Column 2 shows only the file name; the full path is kept in column 0's user data for
        // selectedPath().
        item->setData(0, Qt::UserRole, row.path);
    }
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list_->setMinimumSize(480, 260);
    // Selects the first row (the newest) so Open works at once.
    if (list_->topLevelItemCount() > 0)
        list_->setCurrentItem(list_->topLevelItem(0));

    auto* close = new QPushButton(tr("Close"), this);
    open_->setDefault(true);
    // Both handlers check for an empty path, so no signal is sent with nothing selected.
    connect(open_, &QPushButton::clicked, this, [this] {
        if (const QString path = selectedPath(); !path.isEmpty())
            emit openRequested(path);
    });
    connect(compare_, &QPushButton::clicked, this, [this] {
        if (const QString path = selectedPath(); !path.isEmpty())
            emit compareRequested(path);
    });
    // A double-click goes through Open's click handler, so it takes the same path check.
    connect(list_, &QTreeWidget::itemDoubleClicked, open_, &QPushButton::click);
    connect(list_, &QTreeWidget::currentItemChanged, this, &CBackupListDlg::updateButtons);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(open_);
    buttons->addWidget(compare_);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    // setCurrentItem ran before currentItemChanged was connected, so the initial button state must
    // be set by hand here.
    updateButtons();
}

QString CBackupListDlg::selectedPath() const
{
    const QTreeWidgetItem* item = list_->currentItem();
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

void CBackupListDlg::updateButtons()
{
    // Compare needs both a selection and canCompare_; Open needs only a selection.
    const bool chosen = !selectedPath().isEmpty();
    open_->setEnabled(chosen);
    compare_->setEnabled(chosen && canCompare_);
}
