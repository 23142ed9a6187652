#pragma once

#include "codeplug/RadioImage.h"

#include <QDialog>

class CProgramDoc;

class CEntryGrid;
class QLineEdit;

// The MSK dialog: the radio's own MSK ID code and a call list of nine
// codes. Reads the image when it opens and writes it on OK; Cancel writes
// nothing. Only the keys of hexadecimal codes work in it, so Enter and Esc
// do not end it.
class CMskDlg : public QDialog {
    Q_OBJECT
public:
    enum : int { TemplateId = 162, IdCodeId = 1048, CallListId = 1349 };

    explicit CMskDlg(RadioImage& image, QWidget* parent = nullptr);

    QLineEdit* idCode() const { return idCode_; }
    CEntryGrid* callList() const { return grid_; }

    void accept() override;

    // Runs a dialog built afresh on the document's image; OK with a changed
    // byte updates the document and marks it modified.
    static void openOn(QWidget* frame, CProgramDoc& document);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RadioImage& image_;
    QLineEdit* idCode_;
    CEntryGrid* grid_;
};
