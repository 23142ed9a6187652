#pragma once

#include "codeplug/RadioImage.h"

#include <QDialog>

class CProgramDoc;

class CDtmfCallListPage;
class CDtmfDecodePage;
class CDtmfEncodePage;
class CSheetTabs;

// The DTMF tab dialog: Encode, Decode and CallList pages with no OK or
// Cancel. Each page shows the image when it comes on show and writes it
// back when it leaves; closing the dialog writes the page on show.
class CDtmfSheetDlg : public QDialog {
    Q_OBJECT
public:
    explicit CDtmfSheetDlg(RadioImage& image, QWidget* parent = nullptr);

    CSheetTabs* tabs() const { return tabs_; }
    CDtmfEncodePage* encodePage() const { return encode_; }
    CDtmfDecodePage* decodePage() const { return decode_; }
    CDtmfCallListPage* callListPage() const { return callList_; }

    void done(int result) override;

    // Runs a dialog built afresh on the document's image; what it stores
    // reaches the document (marked modified) when a byte changed.
    static void openOn(QWidget* frame, CProgramDoc& document);

private:
    CSheetTabs* tabs_;
    CDtmfEncodePage* encode_;
    CDtmfDecodePage* decode_;
    CDtmfCallListPage* callList_;
};
