#pragma once

#include "codeplug/DatFile.h"
#include "codeplug/RadioImage.h"

#include <QObject>
#include <QString>

class QUndoStack;

// One open document: a radio memory image with its file path. The document
// itself has no windows; the views show it and the application's commands
// (Save, Save As, Close) act on it.
class CProgramDoc : public QObject {
    Q_OBJECT
public:
    explicit CProgramDoc(QObject* parent = nullptr);

    RadioImage& image() { return image_; }
    const RadioImage& image() const { return image_; }

    // Path of the .dat file; a new document starts with the AppName setting.
    QString filePath() const { return filePath_; }
    void setFilePath(const QString& path);
    // True once the document was loaded from or saved to a real file.
    bool hasFile() const { return hasFile_; }

    // "Channel Information" / "信道信息".
    QString title() const;
    // The file name the windows show ("radio.dat"); the title when the
    // document has no path at all.
    QString displayName() const;

    // A new document: default image, preset path, new-document flag set.
    void initNew(const QString& appName);
    // Loads a .dat file. On failure nothing changes.
    DatFile::Result open(const QString& path);
    // Asks the views to store their edits (aboutToStore), then writes the
    // file atomically. On success the document is no longer modified.
    DatFile::Result save(const QString& path);
    // Has the views write their working copies into the image (before a
    // save or a write to the radio).
    void storeViews() { emit aboutToStore(); }
    // Has the views commit a pending cell edit (as its own step) before
    // another part of the program edits the image.
    void commitViews() { emit commitRequested(); }
    // Takes a whole new image (a completed read from the radio, or the band
    // information) as one undoable step called `name` ("Read from radio"
    // when empty) and tells the views to decode it anew.
    void replaceImage(const RadioImage& image, const QString& name = QString());
    // Has the views decode the unchanged image anew (new band limits, the
    // new-document flag cleared); no undo step.
    void redecodeViews() { emit imageReplaced(); }

    // Replaces the image as one undoable step called `name` (shown in the
    // Edit menu as "Undo <name>"). Views are told to show the new image
    // (imageRestored), except `origin`, the view the change came from and
    // that shows it already. Returns false, and adds no step, when the new
    // image equals the current one.
    bool editImage(const QString& name, const RadioImage& image, const QObject* origin = nullptr);

    // Undo and redo of this document. The stack's clean state is the saved
    // (or opened) one: undoing back to it clears the modified mark. Opening
    // a file starts a fresh history.
    QUndoStack* undoStack() const { return undoStack_; }

    bool isModified() const { return modified_; }
    void setModified(bool modified = true);

signals:
    // Emitted (direct) before the image is saved or sent: views write their
    // working copies into the image.
    void aboutToStore();
    void commitRequested();
    // Emitted after the image was replaced as a whole: views show it anew.
    void imageReplaced();
    void modifiedChanged(bool modified);
    // The file path changed (Open, Save As).
    void filePathChanged();
    // Emitted after an undo, a redo or editImage put another image in
    // place: views other than `origin` show the image anew (as it is, with
    // no completion of a new document).
    void imageRestored(const QObject* origin);

private:
    friend class ImageStep;
    void applyStep(const RadioImage& image, bool fullDecode, const QObject* origin);

    QUndoStack* undoStack_ = nullptr;
    RadioImage image_;
    QString filePath_;
    bool hasFile_ = false;
    bool modified_ = false;
};
