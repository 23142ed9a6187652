#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// The application's questions and file choosers in one place, so that tests
// can answer them without modal windows.
class CUserPrompts {
public:
    virtual ~CUserPrompts() = default;

    // Shows a message box and returns the button pressed.
    virtual QMessageBox::StandardButton message(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                                const QString& text, QMessageBox::StandardButtons buttons);
    // Empty when the user cancelled.
    virtual QString openFileName(QWidget* parent, const QString& directory);
    virtual QString saveFileName(QWidget* parent, const QString& suggestedPath);
};
