#pragma once

#include <QDialog>
#include <QString>

class QLabel;

// Help > About: title and three lines from the settings file of the running
// language, and the program's icon (title.ico beside the program when it
// loads, our own otherwise).
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    struct Texts {
        QString aboutTitle;      // [<Language>] About Title
        QString version;         // [<Language>] Version
        QString copyrights;      // [<Language>] Copyrights
        QString copyrightsOwner; // [<Language>] Copyrights Owner
    };

    CAboutDlg(const Texts& texts, const QString& programDir, QWidget* parent = nullptr);

    QLabel* iconLabel() const { return icon_; }
    QLabel* versionLabel() const { return version_; }
    QLabel* copyrightsLabel() const { return copyrights_; }
    QLabel* ownerLabel() const { return owner_; }

    static constexpr int TemplateId = 100;

private:
    QLabel* icon_;
    QLabel* version_;
    QLabel* copyrights_;
    QLabel* owner_;
};
