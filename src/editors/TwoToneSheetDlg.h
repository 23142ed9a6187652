#pragma once

#include "codeplug/RadioImage.h"

#include <QDialog>

class CProgramDoc;

class CSheetTabs;
class CTwoToneDecodeTabs;
class CTwoToneEncodePage;

// The 2-Tone dialog: the Encode page and the Decode side with its eight
// entries, with no OK or Cancel. Pages show the image when they come on show
// and write it back when they leave; closing the dialog writes the page on
// show, and with the Decode side the entry on show.
class CTwoToneSheetDlg : public QDialog {
    Q_OBJECT
public:
    enum : int { TemplateId = 155 };

    explicit CTwoToneSheetDlg(RadioImage& image, QWidget* parent = nullptr);

    CSheetTabs* tabs() const { return tabs_; }
    CTwoToneEncodePage* encodePage() const { return encode_; }
    CTwoToneDecodeTabs* decodeSide() const { return decode_; }

    void done(int result) override;

    // Runs a dialog built afresh on the document's image; what it stores
    // reaches the document (marked modified) when a byte changed.
    static void openOn(QWidget* frame, CProgramDoc& document);

private:
    CSheetTabs* tabs_;
    CTwoToneEncodePage* encode_;
    CTwoToneDecodeTabs* decode_;
};
