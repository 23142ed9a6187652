#pragma once

#include "editors/FieldTableDlg.h"

class CProgramDoc;

// Edit > Optional Features: the radio's general settings. The main frame
// keeps one instance and refills it from the image on every showing.
//
// The line with MSK Type, Keypad Lock and Repeater Msk Invert stays out of
// sight; its controls are loaded and stored like the others, so their bits
// pass through unchanged.
class COptionalFeaturesDlg : public CFieldTableDlg {
    Q_OBJECT
public:
    explicit COptionalFeaturesDlg(QWidget* parent = nullptr);

    // The hidden line's container.
    QWidget* hiddenLine() const { return hiddenLine_; }

    // Runs the frame's instance (made on first use) on the document.
    static void openOn(QWidget* frame, CProgramDoc& document);

private:
    QWidget* hiddenLine_;
};
