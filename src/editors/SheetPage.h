#pragma once

#include "codeplug/RadioImage.h"

#include <QTabWidget>
#include <QWidget>

// A page of a tab dialog without OK or Cancel: it shows its fields from the
// image whenever it comes on show and writes them back whenever it leaves,
// so switching tabs or closing the dialog never loses an edit.
class CSheetPage : public QWidget {
    Q_OBJECT
public:
    CSheetPage(RadioImage& image, int helpId, QWidget* parent = nullptr);

    // Image -> fields.
    virtual void load() = 0;
    // Fields -> image.
    virtual void store() = 0;

protected:
    RadioImage& image_;
};

// The tabs of such a dialog: entering a page loads it, leaving a page
// stores it. storeCurrent() stores the page on show (the dialog calls it
// when it closes).
class CSheetTabs : public QTabWidget {
    Q_OBJECT
public:
    explicit CSheetTabs(QWidget* parent = nullptr);

    // Adds a page; the first page added is on show and loaded at once.
    void addPage(CSheetPage* page, const QString& title);
    CSheetPage* currentPage() const;
    void storeCurrent();

private:
    void onCurrentChanged(int index);

    CSheetPage* shown_ = nullptr;
};
