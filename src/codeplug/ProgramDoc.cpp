#include "codeplug/ProgramDoc.h"

#include "app/ProgramState.h"
#include "codeplug/NewImage.h"

#include <QFileInfo>

CProgramDoc::CProgramDoc(QObject* parent)
    : QObject(parent)
{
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
        setModified(false);
    }
    return result;
}

void CProgramDoc::replaceImage(const RadioImage& image)
{
    image_ = image;
    setModified(true);
    emit imageReplaced();
}

void CProgramDoc::setModified(bool modified)
{
    if (modified_ == modified)
        return;
    modified_ = modified;
    emit modifiedChanged(modified);
}
