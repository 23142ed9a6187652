#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class CProgramView;
class QMenu;
class QPoint;
class QWidget;

// The channel list commands of a channel view: undo and redo, the row
// operations, the clipboard and CSV import and export. The rules are in
// src/channels; this class takes the selection and the clipboard from the
// widgets, runs a rule and hands the result to the view as one step.
class CChannelListTools : public QObject {
    Q_OBJECT
public:
    explicit CChannelListTools(CProgramView* view);

    // Commands of channellist::editCommands() and File > Import / Export
    // Channels. Returns false for other ids.
    bool onCommand(int id);
    bool commandState(int id, bool* enabled) const;
    QString commandText(int id) const;

    // The grid's context menu (built anew each time).
    QMenu* makeContextMenu(QWidget* parent);

    // Channel numbers of the selected rows (the current row when nothing is
    // selected).
    std::vector<int> selectedChannels() const;

    // Seams: how a refusal or an error is shown (a modal box by default),
    // and which files Import and Export use (file dialogs by default).
    using MessagePresenter = std::function<void(const QString& title, const QString& text)>;
    void setMessagePresenter(MessagePresenter presenter) { presenter_ = std::move(presenter); }
    using FileChooser = std::function<QString(bool forSaving)>;
    void setFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void copyRows();
    void cutRows();
    void pasteRows();
    void clearRows();
    void insertRow();
    void removeRows();
    void moveRows(int delta);
    void sortRows(bool byName);
    void importChannels();
    void exportChannels();
    void undoOrRedo(bool redo);
    void select(const std::vector<int>& channels);
    void tell(const QString& text) const;
    QString chooseFile(bool forSaving) const;

    CProgramView* view_;
    MessagePresenter presenter_;
    FileChooser chooser_;
};
