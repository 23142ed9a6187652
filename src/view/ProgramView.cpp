#include "view/ProgramView.h"

#include "codeplug/ProgramDoc.h"

#include <QLabel>
#include <QVBoxLayout>

CProgramView::CProgramView(CProgramDoc* document, QWidget* parent)
    : QWidget(parent)
    , document_(document)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(document_->title(), this));
    connect(document_, &CProgramDoc::aboutToStore, this, &CProgramView::encode, Qt::DirectConnection);
    connect(document_, &CProgramDoc::imageReplaced, this, &CProgramView::decode);
}

void CProgramView::decode() {}

void CProgramView::encode() {}

bool CProgramView::onCommand(int)
{
    return false;
}
