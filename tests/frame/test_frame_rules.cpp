/*
 * Tests the frame's pure rules without building windows. These are the limits a drag of the
 * navigation bar's edge puts on the tracking line and the final width, and which navigation tree
 * texts lead to which target and menu command. They also cover how closeguard::mayClose walks a
 * list of documents, asking only about modified ones and saving through a callback.
 */
#include "TestSupport.h"

#include "app/CommandIds.h"
#include "codeplug/ProgramDoc.h"
#include "frame/CloseGuard.h"
#include "frame/NavigationRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace navigation;

TEST(NavigationDrag, TrackingLineAndWidthLimits)
{
    struct Case { int pointerX; int frameWidth; int line; int width; };
    // Left of 80 the tracking line stays at 80 while the width after the drag drops to 11 in the
    // cases shown, and both stop at half the frame width.
    const Case cases[] = {
        {3, 1000, 80, 11},      // far left: the line stops at 80, the bar at 11
        {-40, 1000, 80, 11},
        {11, 1000, 80, 11},
        {200, 1000, 200, 200},  // inside the limits: both follow the pointer
        {499, 1000, 499, 499},
        {700, 1000, 500, 500},  // past half the frame: exactly half
        {701, 1001, 500, 500},  // half of an odd width rounds down
        {100, 120, 60, 60},     // a frame narrower than 160: half wins over 80
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x=" << c.pointerX << " frame=" << c.frameWidth);
        EXPECT_EQ(trackingLineX(c.pointerX, c.frameWidth), c.line);
        EXPECT_EQ(widthAfterDrag(c.pointerX, c.frameWidth), c.width);
    }
}

TEST(NavigationTree, ClickTextsMatchInTheRunningLanguageOnly)
{
    struct Case { const char* text; bool chinese; std::optional<Target> target; };
    // Matching is exact and case-sensitive, and a text matches only in its own language; DTMF and
    // 2-Tone keep their Latin spelling in Chinese.
    const Case cases[] = {
        {"Channel Information", false, Target::ChannelInformation},
        {"信道信息", true, Target::ChannelInformation},
        {"信道信息", false, std::nullopt},
        {"Channel Information", true, std::nullopt},
        {"可选功能", true, Target::OptionalFeatures},
        {"软件信息", true, Target::SoftwareInfo},
        {"侧键设定", true, Target::KeyAssignment},
        {"静噪微调", true, Target::SquelchTuning},
        {"DTMF", true, Target::DtmfSheet},
        {"MSK", false, Target::Msk},
        {"2-Tone", true, Target::TwoTone},
        {"channel information", false, std::nullopt},
        {"", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(targetForText(QString::fromUtf8(c.text), c.chinese), c.target);
    }
}

TEST(NavigationTree, EveryTreeItemLeadsSomewhere)
{
    for (bool chinese : {false, true}) {
        // The tree has seven child items in each language, the first three fixed, and every one
        // must map to a target.
        const QStringList texts = childItemTexts(chinese);
        ASSERT_EQ(texts.size(), 7);
        EXPECT_EQ(texts.mid(0, 3), chinese ? QStringList({"信道信息", "可选功能", "软件信息"})
                                           : QStringList({"Channel Information", "Optional Features", "Software Info"}));
        for (const QString& text : texts)
            EXPECT_TRUE(targetForText(text, chinese).has_value()) << text.toStdString();
    }
    // Only some targets map to a menu command; the DTMF sheet has none.
    EXPECT_EQ(commandFor(Target::SquelchTuning), std::optional<int>(Cmd::ParamAdjust));
    EXPECT_EQ(commandFor(Target::KeyAssignment), std::optional<int>(Cmd::KeyAssignment));
    EXPECT_EQ(commandFor(Target::DtmfSheet), std::nullopt);
}

namespace {
// Keeps the documents alive in owned and hands mayClose the raw pointers in the order they were
// added.
struct Documents {
    std::vector<std::unique_ptr<CProgramDoc>> owned;
    QList<CProgramDoc*> list;
    CProgramDoc* add(bool modified)
    {
        owned.push_back(std::make_unique<CProgramDoc>());
        owned.back()->setModified(modified);
        list << owned.back().get();
        return owned.back().get();
    }
};
} // namespace

TEST(CloseGuard, AsksOnlyAboutModifiedDocumentsAndStopsAtCancel)
{
    Documents docs;
    CProgramDoc* clean = docs.add(false);
    CProgramDoc* first = docs.add(true);
    CProgramDoc* second = docs.add(true);
    QList<CProgramDoc*> asked;
    // Records each document asked about and answers Cancel at the second modified one, Discard
    // otherwise.
    const auto cancelSecond = [&](CProgramDoc* doc) {
        asked << doc;
        return doc == second ? closeguard::Answer::Cancel : closeguard::Answer::Discard;
    };
    // A null save callback is enough here because no document is answered with Save.
    EXPECT_FALSE(closeguard::mayClose(docs.list, cancelSecond, nullptr));
    EXPECT_EQ(asked, QList<CProgramDoc*>({first, second}));
    EXPECT_FALSE(asked.contains(clean));
}

TEST(CloseGuard, SaveMustSucceedForTheWindowToClose)
{
    Documents docs;
    CProgramDoc* doc = docs.add(true);
    const auto save = [](CProgramDoc*) { return closeguard::Answer::Save; };
    QList<CProgramDoc*> saved;
    EXPECT_TRUE(closeguard::mayClose(docs.list, save, [&](CProgramDoc* d) { saved << d; return true; }));
    EXPECT_EQ(saved, QList<CProgramDoc*>({doc}));
    // mayClose is false when the save reports failure, and also when no save callback is given at
    // all.
    EXPECT_FALSE(closeguard::mayClose(docs.list, save, [](CProgramDoc*) { return false; }));
    EXPECT_FALSE(closeguard::mayClose(docs.list, save, nullptr));
    // Discard needs no save callback and lets the window close.
    EXPECT_TRUE(closeguard::mayClose(docs.list, [](CProgramDoc*) { return closeguard::Answer::Discard; }, nullptr));
}
