/*
 * Builds the progress window of a read or write and lets its owner drive the bar and status text
 * through plain setters. Start disables itself and the verify box and emits startRequested; the
 * disabled Start button is also the only record that a session has begun, which sessionStarted()
 * reads. Cancel always emits cancelRequested but closes the window itself only before Start; once
 * a session runs, the owner ends it with closeWindow().
 */
#include "link/ProcessDlg.h"

#include "app/HelpContext.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

CProcessDlg::CProcessDlg(QWidget* parent)
    : QDialog(parent)
    , startButton_(new QPushButton(tr("Start"), this))
    , cancelButton_(new QPushButton(tr("Cancel"), this))
    , status_(new QLabel(tr("Not start yet"), this))
    , progress_(new QProgressBar(this))
    , verify_(new QCheckBox(tr("Verify after write"), this))
{
    helpcontext::setId(this, TemplateId);
    setWindowTitle(tr("Process"));
    setModal(false);
    startButton_->setDefault(true);
    progress_->setRange(0, 191);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    status_->setMinimumWidth(160);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Progress："), this), 0, 0);
    layout->addWidget(status_, 0, 1);
    layout->addWidget(startButton_, 0, 2);
    layout->addWidget(progress_, 1, 0, 1, 2);
    layout->addWidget(cancelButton_, 1, 2);
    layout->addWidget(verify_, 2, 0, 1, 3);
    verify_->setToolTip(tr("After writing, read the data back from the radio and compare it byte for byte"));
    // Hidden by default; the owner shows it through verifyBox() when the window is for a write.
    verify_->hide();
    layout->setColumnStretch(1, 1);

    connect(startButton_, &QPushButton::clicked, this, &CProcessDlg::onStart);
    connect(cancelButton_, &QPushButton::clicked, this, &CProcessDlg::reject);
}

void CProcessDlg::setProgressRange(int maximum)
{
    progress_->setRange(0, maximum);
}

void CProcessDlg::setProgressPosition(int position)
{
    progress_->setValue(position);
}

void CProcessDlg::setStatusText(const QString& text)
{
    status_->setText(text);
}

bool CProcessDlg::sessionStarted() const
{
    // Only onStart() disables Start, so re-enabling the button from outside would make a running
    // session look not started.
    return !startButton_->isEnabled();
}

void CProcessDlg::closeWindow()
{
    hide();
    // Deletion waits for the event loop, so code still on the current call stack may touch the
    // dialog after this returns.
    deleteLater();
}

void CProcessDlg::onStart()
{
    // Guards against a second start, so startRequested is emitted at most once per window.
    if (sessionStarted())
        return;
    startButton_->setEnabled(false);
    verify_->setEnabled(false);
    emit startRequested();
}

void CProcessDlg::reject()
{
    emit cancelRequested();
    // Before Start the window simply goes; a running session closes it
    // itself when it has stopped.
    if (!sessionStarted())
        QDialog::reject();
}
