#pragma once

#include "app/ProgramState.h"
#include "codeplug/FrequencyCodec.h"
#include "codeplug/ProgramDoc.h"
#include "view/ProgramView.h"
#include "view/RadioTypeStore.h"

#include <QString>
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <vector>

class MemoryTypeStore : public RadioTypeStore {
public:
    std::optional<std::uint32_t> value;
    std::optional<std::uint32_t> load() const override { return value; }
    void save(std::uint32_t type) override { value = type; }
};

// A document with its channel view on the offscreen screen; validation
// messages are captured instead of shown.
class ViewTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the view over doc (after the test prepared the image).
    void showView();
    // Makes (row, col) current and returns its open editor.
    QWidget* openCell(int row, int col);
    // Types text into the editor of (row, col), then leaves with Tab.
    void typeAndLeave(int row, int col, const QString& text);
    void pressKey(Qt::Key key);
    QString editorText() const;
    QString cell(int row, int col) const;

    // The document's image after the view encoded the grid.
    const RadioImage& encoded();
    std::vector<std::uint8_t> record(int channel) const;

    std::unique_ptr<CProgramDoc> doc;
    std::unique_ptr<CProgramView> view;
    MemoryTypeStore* types = nullptr;
    std::vector<RxCheck> messages;
};

// Record bytes from a readable list.
std::vector<std::uint8_t> bytes(std::initializer_list<int> values);
void putRecord(RadioImage& image, int channel, const std::vector<std::uint8_t>& record);
