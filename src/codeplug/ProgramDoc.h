#pragma once

#include "codeplug/DatFile.h"
#include "codeplug/RadioImage.h"

#include <QObject>
#include <QString>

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
    // Takes a whole new image (a completed read from the radio) and tells
    // the views to show it.
    void replaceImage(const RadioImage& image);

    bool isModified() const { return modified_; }
    void setModified(bool modified = true);

signals:
    // Emitted (direct) before the image is saved or sent: views write their
    // working copies into the image.
    void aboutToStore();
    // Emitted after the image was replaced as a whole: views show it anew.
    void imageReplaced();
    void modifiedChanged(bool modified);
    // The file path changed (Open, Save As).
    void filePathChanged();

private:
    RadioImage image_;
    QString filePath_;
    bool hasFile_ = false;
    bool modified_ = false;
};
