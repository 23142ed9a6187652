#include "codeplug/ProgramDoc.h"

#include "app/ProgramState.h"
#include "codeplug/NewImage.h"

#include <QFileInfo>
#include <QUndoCommand>
#include <QUndoStack>

// One step of a document's history: the whole image before and after. The
// image is 4 KB, so snapshots are simpler and safer than recording edits.
class ImageStep : public QUndoCommand {
public:
    ImageStep(CProgramDoc* document, const QString& name, const RadioImage& before, const RadioImage& after,
              bool fullDecode, const QObject* origin)
        : QUndoCommand(name)
        , document_(document)
        , before_(before)
        , after_(after)
        , fullDecode_(fullDecode)
        , origin_(origin)
    {
    }

    void redo() override
    {
        // The first redo is the change itself: the view it came from shows
        // it already, and a read from the radio gets the full decode.
        document_->applyStep(after_, first_ && fullDecode_, first_ ? origin_ : nullptr);
        first_ = false;
    }
    void undo() override { document_->applyStep(before_, false, nullptr); }

private:
    CProgramDoc* document_;
    RadioImage before_;
    RadioImage after_;
    bool fullDecode_;
    const QObject* origin_;
    bool first_ = true;
};

CProgramDoc::CProgramDoc(QObject* parent)
    : QObject(parent)
    , undoStack_(new QUndoStack(this))
{
    // Two 4 KB snapshots a step: 500 steps keep memory near 4 MB.
    undoStack_->setUndoLimit(500);
    // Every step done or undone decides the mark anew (also after someone
    // cleared it by hand).
    connect(undoStack_, &QUndoStack::indexChanged, this, [this] { setModified(!undoStack_->isClean()); });
}

QString CProgramDoc::title() const
{
    return programState().text("Channel Information", "信道信息");
}

QString CProgramDoc::displayName() const
{
    const QString name = QFileInfo(filePath_).fileName();
    return name.isEmpty() ? title() : name;
}

void CProgramDoc::setFilePath(const QString& path)
{
    if (filePath_ == path)
        return;
    filePath_ = path;
    emit filePathChanged();
}

void CProgramDoc::initNew(const QString& appName)
{
    image_ = makeDefaultImage();
    setFilePath(appName);
    hasFile_ = false;
    programState().newDocument = true;
}

DatFile::Result CProgramDoc::open(const QString& path)
{
    RadioImage loaded = image_;
    DatFile::Result result = DatFile::load(path, &loaded);
    if (!result.ok)
        return result;
    image_ = loaded;
    setFilePath(path);
    hasFile_ = true;
    programState().newDocument = false;
    undoStack_->clear();
    setModified(false);
    return result;
}

DatFile::Result CProgramDoc::save(const QString& path)
{
    storeViews();
    DatFile::Result result = DatFile::save(path, image_);
    if (result.ok) {
        setFilePath(path);
        hasFile_ = true;
        undoStack_->setClean();
        setModified(false);
    }
    return result;
}

void CProgramDoc::replaceImage(const RadioImage& image, const QString& name)
{
    const QString stepName = name.isEmpty() ? programState().text("Read from radio", "从对讲机读取") : name;
    undoStack_->push(new ImageStep(this, stepName, image_, image, true, nullptr));
    // Also when the radio held what the document held: the read happened.
    setModified(true);
}

bool CProgramDoc::editImage(const QString& name, const RadioImage& image, const QObject* origin)
{
    if (image == image_)
        return false;
    undoStack_->push(new ImageStep(this, name, image_, image, false, origin));
    return true;
}

void CProgramDoc::applyStep(const RadioImage& image, bool fullDecode, const QObject* origin)
{
    image_ = image;
    if (fullDecode)
        emit imageReplaced();
    else
        emit imageRestored(origin);
}

void CProgramDoc::setModified(bool modified)
{
    if (modified_ == modified)
        return;
    modified_ = modified;
    emit modifiedChanged(modified);
}
