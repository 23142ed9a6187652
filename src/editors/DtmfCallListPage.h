#pragma once

#include "editors/SheetPage.h"

class CEntryGrid;

// DTMF tab dialog, CallList page: nine fast-call DTMF strings on a grid,
// edited in place.
class CDtmfCallListPage : public CSheetPage {
    Q_OBJECT
public:
    enum : int { TemplateId = 142 };

    explicit CDtmfCallListPage(RadioImage& image, QWidget* parent = nullptr);

    void load() override;
    void store() override;

    CEntryGrid* entries() const { return grid_; }

private:
    CEntryGrid* grid_;
};
