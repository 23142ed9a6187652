#pragma once

#include "codeplug/ImageBackups.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;

// File > Open Backup...: the backups of reads, newest first, with the time
// of the read and the channel count. Open makes the chosen one a new
// document; Compare with Document compares it with the active document.
class CBackupListDlg : public QDialog {
    Q_OBJECT
public:
    struct Row {
        QString path;
        QDateTime time;
        int channels = -1; // -1: the file cannot be read
    };
    // The rows of a backup folder, newest first.
    static std::vector<Row> rowsOf(const ImageBackups& backups);

    CBackupListDlg(const QString& folder, const std::vector<Row>& rows, bool canCompare, QWidget* parent = nullptr);

    QTreeWidget* list() const { return list_; }
    QPushButton* openButton() const { return open_; }
    QPushButton* compareButton() const { return compare_; }
    // Path of the selected backup; empty when none is selected.
    QString selectedPath() const;

signals:
    void openRequested(const QString& path);
    void compareRequested(const QString& path);

private:
    void updateButtons();

    QTreeWidget* list_;
    QPushButton* open_;
    QPushButton* compare_;
    bool canCompare_;
};
