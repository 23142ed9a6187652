/*
 * Runs one short read or write of an image range: the link is opened with the service time-outs,
 * the radio is woken and identified, and the range moves block by block before the link is closed
 * again. Every result goes through finish(), which shows its message unless the session is quiet.
 * ServiceTexts builds the messages the session and its callers show, and applyServiceRead() copies
 * a successful read into an image. Each run opens and closes the link itself, so one session can
 * serve several runs in a row.
 */
#include "link/ServiceSession.h"

#include "link/RadioFrames.h"

#include <algorithm>

namespace {

// Blocks never cross a multiple of this size.
constexpr int BoundarySize = 8;

QString pick(bool chinese, const char* english, const char* chineseUtf8)
{
    return QString::fromUtf8(chinese ? chineseUtf8 : english);
}

} // namespace

namespace ServiceTexts {

SessionMessage portOpenFailed(const QString& reason)
{
    SessionMessage m{SessionMessageId::PortOpenFailed, QStringLiteral("Open the serial port fails"), {}, MessageButtons::Ok};
    if (!reason.isEmpty())
        m.text += QLatin1Char('\n') + reason;
    return m;
}

SessionMessage communicationError(bool chinese)
{
    return {SessionMessageId::CommunicationError, pick(chinese, "Communication Error", "通讯出错"), {}, MessageButtons::Ok};
}

SessionMessage readSuccessfully(bool chinese)
{
    return {SessionMessageId::ServiceReadDone, pick(chinese, "Read Successfully", "读数据成功"), {}, MessageButtons::Ok};
}

SessionMessage writeSuccessfully(bool chinese)
{
    return {SessionMessageId::ServiceWriteDone, pick(chinese, "Write Successfully", "写数据成功"), {}, MessageButtons::Ok};
}

} // namespace ServiceTexts

ServiceSession::ServiceSession(RadioLink& link, SessionHost& host, bool chinese)
    : link_(link)
    , host_(host)
    , chinese_(chinese)
{
}

std::vector<ServiceSession::Block> ServiceSession::blocks(ServiceRange range)
{
    std::vector<Block> list;
    for (int address = range.start; address < range.end;) {
        // Range 5..19 gives blocks (5,3), (8,8) and (16,3): the first block only reaches the next
        // boundary, the last stops at the end.
        const int length = std::min(BoundarySize - address % BoundarySize, range.end - address);
        list.push_back({address, length});
        address += length;
    }
    return list;
}

ServiceResult ServiceSession::read(ServiceRange range)
{
    return run(Direction::Read, range, nullptr);
}

ServiceResult ServiceSession::write(ServiceRange range, const RadioImage& image)
{
    return run(Direction::Write, range, &image);
}

ServiceResult ServiceSession::run(Direction direction, ServiceRange range, const RadioImage* image)
{
    // An invalid range is refused as a communication error before the port is touched.
    if (range.start < 0 || range.end > RadioImage::Size || range.start >= range.end)
        return finish(communicationError());
    if (!link_.open(TimeoutProfile::service()))
        return finish({false, ServiceTexts::portOpenFailed(link_.openError()), std::nullopt});

    ServiceResult result;
    if (handshake(direction, range)) {
        QByteArray data;
        bool whole = true;
        for (const Block& block : blocks(range)) {
            // The first failing block ends the run, and the bytes read so far are dropped.
            whole = direction == Direction::Read ? readBlock(block, data) : writeBlock(block, *image);
            if (!whole)
                break;
        }
        if (whole) {
            result.ok = true;
            if (direction == Direction::Read) {
                result.data = data;
                result.message = ServiceTexts::readSuccessfully(chinese_);
            } else {
                result.message = ServiceTexts::writeSuccessfully(chinese_);
            }
        } else {
            result = communicationError();
        }
    } else {
        // The identity's acknowledge of the squelch read has only the
        // English text.
        result = communicationError(lastHandshakeStep_ == HandshakeStep::IdentityAck && direction == Direction::Read
                                    && range == serviceranges::SquelchTuning);
    }
    // Reached on every path after a successful open, so a failed handshake or block still closes
    // the port.
    link_.close();
    return finish(result);
}

bool ServiceSession::handshake(Direction, ServiceRange)
{
    lastHandshakeStep_ = HandshakeStep::WakeUp;
    // Each handshake step starts by clearing input, so stale bytes are not taken as its answer.
    link_.purge(Purge::Clear);
    bool awake = false;
    // Each attempt sends the whole wake-up string again; the handshake gives up after
    // MaxWakeUpAttempts silent or wrong answers.
    for (int attempt = 0; attempt < MaxWakeUpAttempts && !awake; ++attempt)
        awake = wakeUp();
    if (!awake)
        return false;

    lastHandshakeStep_ = HandshakeStep::Identity;
    link_.purge(Purge::Clear);
    link_.write(RadioFrames::identityRequest());
    QByteArray identity;
    // The identity's contents are not examined, only that it came whole.
    if (!link_.read(RadioFrames::IdentityReplySize, &identity) || identity.size() < RadioFrames::IdentityReplySize)
        return false;

    lastHandshakeStep_ = HandshakeStep::IdentityAck;
    link_.purge(Purge::Clear);
    link_.write(RadioFrames::ack());
    QByteArray reply;
    return link_.read(1, &reply) && RadioFrames::isAck(reply);
}

// One attempt: the wake-up string byte by byte, then one byte of answer.
bool ServiceSession::wakeUp()
{
    for (std::uint8_t byte : RadioFrames::WakeUp) {
        // The string is paced with a 2 ms pause before each byte, and one more before the answer
        // is read.
        link_.sleepMs(2);
        link_.write(QByteArray(1, static_cast<char>(byte)));
    }
    link_.sleepMs(2);
    QByteArray reply;
    return link_.read(1, &reply) && RadioFrames::isAck(reply);
}

// Appends the block's bytes to data only when header and data arrived whole
// and the reply check accepts them.
bool ServiceSession::readBlock(const Block& block, QByteArray& data)
{
    link_.purge(Purge::Clear);
    link_.write(RadioFrames::readRequest(block.address, block.length));
    QByteArray header;
    QByteArray bytes;
    // The header is read on its own and judged only by the reply check, when one is set.
    if (!link_.read(RadioFrames::ReplyHeaderSize, &header) || header.size() < RadioFrames::ReplyHeaderSize)
        return false;
    if (!link_.read(block.length, &bytes) || bytes.size() < block.length)
        return false;
    if (replyCheck_ && !replyCheck_(block, header, bytes))
        return false;
    // The radio's data is acknowledged only after it passed every check; a refused block gets no
    // acknowledge and ends the run.
    link_.purge(Purge::Clear);
    link_.write(RadioFrames::ack());
    QByteArray reply;
    if (!link_.read(1, &reply) || !RadioFrames::isAck(reply))
        return false;
    // Data is kept only once the radio has answered our acknowledge, so a partly confirmed block
    // never reaches the result.
    data.append(bytes);
    return true;
}

bool ServiceSession::writeBlock(const Block& block, const RadioImage& image)
{
    const auto bytes = image.span(block.address, block.length);
    link_.purge(Purge::Clear);
    // Write results are not checked; a lost frame shows up as a missing acknowledge below.
    link_.write(RadioFrames::writeHeader(block.address, block.length));
    link_.write(QByteArray(reinterpret_cast<const char*>(bytes.data()), block.length));
    QByteArray reply;
    return link_.read(1, &reply) && RadioFrames::isAck(reply);
}

ServiceResult ServiceSession::communicationError(bool englishOnly)
{
    // englishOnly forces the English text even when the session speaks Chinese.
    return {false, ServiceTexts::communicationError(chinese_ && !englishOnly), std::nullopt};
}

ServiceResult ServiceSession::finish(ServiceResult result)
{
    if (!quiet_ && result.message)
        host_.showMessage(*result.message);
    return result;
}

bool applyServiceRead(const ServiceResult& result, ServiceRange range, RadioImage& image)
{
    // The data must be exactly the range's size, so a result from a different range cannot be
    // applied.
    if (!result.ok || !result.data || result.data->size() != range.size())
        return false;
    // The bytes go into the image at range.start, replacing that range only.
    std::copy_n(reinterpret_cast<const std::uint8_t*>(result.data->constData()), range.size(), image.data() + range.start);
    return true;
}
