/*
 * Implements the channel-view fixture. Each test gets fresh program state and a document holding
 * the default image. The test may change that image before calling showView, which builds the
 * view. The helpers then drive the view's cell editors as a user would, and read back cells,
 * encoded images and 24-byte channel records.
 */
#include "ViewFixture.h"

#include "codeplug/NewImage.h"
#include "view/CellEditorHost.h"
#include "view/MSFlexGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

void ViewTest::SetUp()
{
    programState().resetToDefaults();
    programState().appName = QStringLiteral("viewtest");
    doc = std::make_unique<CProgramDoc>();
    // The image is set here, before any view exists, so that tests can patch it before showView.
    doc->image() = makeDefaultImage();
}

void ViewTest::TearDown()
{
    // The view holds a pointer to the document, so it is destroyed first.
    view.reset();
    doc.reset();
    programState().resetToDefaults();
}

void ViewTest::showView()
{
    view = std::make_unique<CProgramView>(doc.get());
    auto store = std::make_unique<MemoryTypeStore>();
    // The view takes ownership of the store; types stays a non-owning pointer, so the test can
    // inspect saved types.
    types = store.get();
    view->setRadioTypeStore(std::move(store));
    view->setMessagePresenter([this](const RxValidation& validation) { messages.push_back(validation.check); });
    view->resize(1000, 600);
    view->show();
    QApplication::processEvents();
}

QWidget* ViewTest::openCell(int row, int col)
{
    view->grid()->setCurrentCell(row, col);
    // The editor is opened only if none is open, so an editor left open by earlier keys is reused
    // rather than reopened.
    if (!view->cellEditors()->isOpen())
        view->cellEditors()->openCurrent();
    return view->cellEditors()->openEditor();
}

void ViewTest::typeAndLeave(int row, int col, const QString& text)
{
    QWidget* editor = openCell(row, col);
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        QTest::keyClick(edit, Qt::Key_Backspace); // the whole text is selected on entry
        QTest::keyClicks(edit, text);
    } else if (auto* list = qobject_cast<QComboBox*>(editor)) {
        // Text that is not in the list gives index -1, which leaves the combo with no selection.
        list->setCurrentIndex(list->findText(text));
    }
    QTest::keyClick(editor, Qt::Key_Tab);
}

void ViewTest::pressKey(Qt::Key key)
{
    QWidget* editor = view->cellEditors()->openEditor();
    QTest::keyClick(editor ? editor : static_cast<QWidget*>(view->grid()), key);
}

QString ViewTest::editorText() const
{
    return view->cellEditors()->isOpen() ? view->cellEditors()->editorText() : QString();
}

QString ViewTest::cell(int row, int col) const
{
    return view->grid()->textMatrix(row, col);
}

const RadioImage& ViewTest::encoded()
{
    // storeViews pushes grid edits into the image, so the returned bytes reflect the view's state.
    doc->storeViews();
    return doc->image();
}

std::vector<std::uint8_t> ViewTest::record(int channel) const
{
    // Channels count from 1, so channel 3 starts at byte 48.
    const auto span = doc->image().span((channel - 1) * 24, 24);
    return {span.begin(), span.end()};
}

std::vector<std::uint8_t> bytes(std::initializer_list<int> values)
{
    std::vector<std::uint8_t> out;
    // Each int is cast to a byte, so values wrap modulo 256.
    for (int value : values)
        out.push_back(static_cast<std::uint8_t>(value));
    return out;
}

void putRecord(RadioImage& image, int channel, const std::vector<std::uint8_t>& record)
{
    std::copy(record.begin(), record.end(), image.span((channel - 1) * 24, 24).begin());
}
