/*
 * Default prompts for the application. A real QMessageBox has its Save, Discard and Cancel buttons
 * relabelled with the close guard's texts. The standard file dialogs are filtered to .dat
 * documents, with the filter named in the current language.
 */
#include "app/UserPrompts.h"

#include "app/ProgramState.h"
#include "frame/CloseGuard.h"

#include <QAbstractButton>

#include <QFileDialog>

namespace {

QString dataFileFilter()
{
    return programState().text("Program Document (*.dat)", "程序文档 (*.dat)");
}

} // namespace

QMessageBox::StandardButton CUserPrompts::message(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                                  const QString& text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, caption, text, buttons, parent);
    // The same answers as the question at exit.
    const std::pair<QMessageBox::StandardButton, QString> texts[] = {
        {QMessageBox::Save, closeguard::buttons::save()},
        {QMessageBox::Discard, closeguard::buttons::discard()},
        {QMessageBox::Cancel, closeguard::buttons::cancel()},
    };
    for (const auto& [button, label] : texts) {
        // Only the buttons asked for exist in the box; for the others button() returns null and
        // they are skipped.
        if (QAbstractButton* shown = box.button(button))
            shown->setText(label);
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString CUserPrompts::openFileName(QWidget* parent, const QString& directory)
{
    // A cancelled dialog returns an empty string; the caption is left empty.
    return QFileDialog::getOpenFileName(parent, QString(), directory, dataFileFilter());
}

QString CUserPrompts::saveFileName(QWidget* parent, const QString& suggestedPath)
{
    return QFileDialog::getSaveFileName(parent, QString(), suggestedPath, dataFileFilter());
}
