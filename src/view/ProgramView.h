#pragma once

#include "app/CommandIds.h"

#include <QWidget>

class CProgramDoc;

// The form view of a document: the channel grid and the (hidden until
// service mode) squelch-write controls.
class CProgramView : public QWidget, public CCommandTarget {
    Q_OBJECT
public:
    explicit CProgramView(CProgramDoc* document, QWidget* parent = nullptr);

    CProgramDoc* document() const { return document_; }

    // Image -> grid (also sets the band limits) and grid -> image.
    void decode();
    void encode();

    bool onCommand(int id) override;

private:
    CProgramDoc* document_;
};
