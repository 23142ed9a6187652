// Verify after write, a step of CodeplugSession: on the same open link and
// right after the last written block, every written block is read back with
// the session's own read exchange and compared byte for byte.

#include "link/CodeplugSession.h"
#include "link/WriteVerify.h"

#include <algorithm>
#include <climits>

namespace {
// As after every row of the transfer.
constexpr int CancelRoundsPerRow = 5;
} // namespace

bool CodeplugSession::verifyTransfer()
{
    result_.writeComplete = true;
    const bool calibration = request_.serviceMode && request_.squelchWrite;
    const std::vector<writeverify::Block> blocks = writeverify::readBackBlocks(calibration);
    const int rows = static_cast<int>((blocks.size() + 1) / 2);
    host_.setProgressRange(rows);
    host_.setProgress(0);

    RadioImage readBack = request_.image;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const writeverify::Block& block = blocks[i];
        QByteArray data;
        if (!readBlock(block.address, block.length, &data))
            return failed(SessionMessageId::ProgramInterrupt);
        std::copy_n(data.constData(), block.length, readBack.data() + block.address);
        if (i % 2 == 1 || i + 1 == blocks.size()) {
            const int row = static_cast<int>(i / 2) + 1;
            host_.setProgress(row);
            host_.setStatusText(SessionTexts::verifying(request_.chinese, row));
            if (cancelCheck(CancelRoundsPerRow, false)) {
                stop(SessionResult::Outcome::Cancelled);
                return false;
            }
        }
    }

    const std::vector<writeverify::Mismatch> mismatches =
        writeverify::compare(request_.image, readBack, writeverify::writtenBytes(calibration), request_.chinese);
    if (!mismatches.empty()) {
        result_.mismatches = writeverify::describe(mismatches, request_.chinese, INT_MAX);
        fail(SessionMessageId::VerifyFailed, writeverify::describe(mismatches, request_.chinese).join(QLatin1Char('\n')));
        return false;
    }
    result_.verified = true;
    host_.showMessage(SessionTexts::message(SessionMessageId::Verified, request_.chinese));
    return true;
}
