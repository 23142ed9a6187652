#pragma once

#include <QDialog>
#include <memory>

class CProgramDoc;
class QPushButton;
class ServiceGrid;

// Squelch Tuning: one squelch level per 10 MHz band. The grid is the
// working copy; the image changes on OK, on Write (before the transfer)
// and on a successful Read.
class CSqlTuningDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int TemplateId = 207;
    enum ControlId : int { GridId = 1001, EditorId = 1005, ReadId = 1140, WriteId = 1141, PlusId = 1142, MinusId = 1143 };
    static constexpr int EditorMaxLength = 3;

    explicit CSqlTuningDlg(CProgramDoc* document, QWidget* parent = nullptr);
    ~CSqlTuningDlg() override;

    void showImageValues();
    void storeImageValues();

    ServiceGrid* grid() const { return grid_.get(); }
    QPushButton* readButton() const { return read_; }
    QPushButton* writeButton() const { return write_; }
    QPushButton* plusButton() const { return plus_; }
    QPushButton* minusButton() const { return minus_; }

    void onRead();
    void onWrite();

private:
    void step(bool up);

    CProgramDoc* document_;
    std::unique_ptr<ServiceGrid> grid_;
    QPushButton* read_ = nullptr;
    QPushButton* write_ = nullptr;
    QPushButton* plus_ = nullptr;
    QPushButton* minus_ = nullptr;
};
