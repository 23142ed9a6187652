#include "TestSupport.h"
#include "ViewFixture.h"

#include "codeplug/BandLimitsCodec.h"
#include "codeplug/ImageLayout.h"

#include <QMainWindow>
#include <QStatusBar>

// An image from a blank radio has 0xFF limit bytes: its channels are shown
// with its section's limits, and the user is told once.
TEST_F(ViewTest, InvalidLimitBytesAreToldOnceInTheStatusBar)
{
    programState().newDocument = false;
    doc->image().fill(0x0FF0, 6, 0xFF);
    doc->image()[layout::BandCode] = 2;
    putRecord(doc->image(), 1, bytes({0x00, 0x00, 0x85, 0x43, 0x00, 0x00, 0x85, 0x43, 0xFF, 0xFF, 0xFF, 0xFF,
                                      0xFF, 0x38, 0xFF, 0xFF, 'U', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    QMainWindow frame;
    showView(); // the first decode happens here, before the view has a frame
    view->setParent(&frame);
    const RadioImage blank = doc->image();
    doc->image().fill(0x0FF0, 6, 0x00);
    view->decode(); // valid bytes in between: the next invalid ones are told again
    doc->image() = blank;
    view->decode();

    EXPECT_EQ(cell(1, 1), "438.50000");
    EXPECT_EQ(view->bandLimits(), sectionBandLimits(2));
    EXPECT_EQ(frame.statusBar()->currentMessage(), sectionLimitsNote(sectionBandLimits(2), false));

    frame.statusBar()->clearMessage();
    view->decode();
    EXPECT_TRUE(frame.statusBar()->currentMessage().isEmpty()) << "told once";

    const RadioImage before = doc->image();
    EXPECT_EQ(encoded().span(0x0FF0, 6)[0], 0xFF) << "limit bytes stay until the user stores limits";
    EXPECT_EQ(record(1), std::vector<std::uint8_t>(before.span(layout::channelOffset(1), 24).begin(),
                                                   before.span(layout::channelOffset(1), 24).end()));
    view->setParent(nullptr);
}
