#pragma once

#include "service/SoftwareInfoRules.h"

#include <QDialog>
#include <array>
#include <functional>

class CProgramDoc;
class QComboBox;
class QLineEdit;

// Software Information: the radio's section and band limits. OK stores
// them into the image, clears the new-document flag and has the channel
// grid decode the image again with the new limits; when that would drop
// channels from the grid, the user is asked first.
class CSoftwareInfoDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int TemplateId = 205;
    enum ControlId : int { SectionId = 1142, CompanyId = 1143, LowFreq1Id = 1144, HighFreq1Id, LowFreq2Id, HighFreq2Id };

    explicit CSoftwareInfoDlg(CProgramDoc* document, QWidget* parent = nullptr);

    QComboBox* companyList() const { return company_; }
    QComboBox* sectionList() const { return section_; }
    QLineEdit* limitEdit(softwareinfo::Limit limit) const { return edits_[limit]; }
    softwareinfo::Form form() const;

    // Asks whether channels may be dropped; true to go on. Tests replace it.
    using DropQuestion = std::function<bool(QWidget* parent, const std::vector<int>& channels)>;
    void setDropQuestion(DropQuestion question) { dropQuestion_ = std::move(question); }
    static QString dropQuestionText(const std::vector<int>& channels, bool chinese);

    // OK: true when the values were stored and the dialog closed.
    bool tryAccept();

private:
    void setForm(const softwareinfo::Form& form);
    void onSectionChanged(int index);
    void onEditLeft(softwareinfo::Limit limit);

    CProgramDoc* document_;
    QComboBox* company_;
    QComboBox* section_;
    std::array<QLineEdit*, softwareinfo::LimitCount> edits_{};
    softwareinfo::Section remembered_ = softwareinfo::VSection;
    DropQuestion dropQuestion_;
};
