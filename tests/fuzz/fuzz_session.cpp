// The read/write session against a radio whose replies are damaged in every
// way the input describes: stray, lost, changed or missing bytes, failed
// reads, or replies made of arbitrary input bytes; the user's answers to
// the session's questions come from the input too.
//
// Input: one byte of options, then pairs (skip, damage): `skip` reads pass
// untouched (0xF0 and above: (skip - 0xEF) x 256), then the next read gets
// `damage` (some damages take more bytes). When the input is used up, the
// radio falls silent, so a short input makes a short run; a long clean
// stretch is a single skip byte (0xF4 covers a whole read).
//
// Properties: the session ends; the link is closed at its end; a read
// is complete only when every block arrived whole, and the image holds
// exactly the data of those replies; from a radio that echoes its requests,
// a stray, lost or missing byte never gives a complete read with other
// data than the radio's (only changed bytes, which nothing can tell, do);
// a read that did not complete gives no image; a completed write has
// stored every row in the radio.
#include "FuzzCheck.h"
#include "VirtualRadio.h"
#include "link/CodeplugSession.h"
#include "link/RadioFrames.h"

#include <cstdint>
#include <map>

namespace {

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size)
        : data_(data)
        , size_(size)
    {
    }
    bool empty() const { return pos_ >= size_; }
    std::uint8_t next(std::uint8_t whenEmpty = 0) { return empty() ? whenEmpty : data_[pos_++]; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

enum Damage : std::uint8_t { Stray, Drop, Change, Short, FailRead, Arbitrary, Lose, Duplicate, DamageCount };

class FuzzLink : public RadioLink {
public:
    FuzzLink(const RadioImage& memory, VirtualRadioOptions options, Input& input)
        : radio(memory, options)
        , input_(input)
    {
    }

    bool open(const TimeoutProfile&) override
    {
        ++opens;
        isOpen = true;
        return true;
    }
    QString openError() const override { return {}; }
    void close() override { isOpen = false; }
    bool write(const QByteArray& bytes) override
    {
        FUZZ_CHECK(isOpen);
        if (bytes.size() == 4 && static_cast<std::uint8_t>(bytes[0]) == RadioFrames::ReadCommand)
            lastRead_ = (static_cast<std::uint8_t>(bytes[1]) << 8) | static_cast<std::uint8_t>(bytes[2]);
        else
            lastRead_ = -1;
        inFlight_ += radio.receive(bytes);
        return true;
    }
    bool read(int count, QByteArray* received) override
    {
        FUZZ_CHECK(isOpen);
        FUZZ_CHECK(++reads < 200000);
        pending_ += inFlight_;
        inFlight_.clear();
        const Next next = nextRead();
        if (next == Next::Clean) {
            take(count, received);
        } else if (next == Next::Silent) {
            pending_.clear();
            received->clear();
        } else if (!applyDamage(count, received)) {
            received->clear();
            return false;
        }
        if (lastRead_ >= 0 && count == 12) {
            if (received->size() == 12)
                replies[lastRead_] = *received;
            else
                replies.erase(lastRead_);
            lastRead_ = -1;
        }
        return true;
    }
    void purge(Purge) override { pending_.clear(); }
    void sleepMs(int) override
    {
        pending_ += inFlight_;
        inFlight_.clear();
    }

    VirtualRadio radio;
    bool isOpen = false;
    int opens = 0;
    int reads = 0;
    // Bytes were changed or made up (no check can tell such replies).
    bool corrupted = false;
    // The last whole reply taken for each read request's address.
    std::map<int, QByteArray> replies;

private:
    enum class Next { Clean, Damage, Silent };

    Next nextRead()
    {
        if (skip_ < 0) {
            if (input_.empty())
                return Next::Silent;
            const int b = input_.next();
            skip_ = b < 0xF0 ? b : (b - 0xEF) * 256;
        }
        if (skip_-- > 0)
            return Next::Clean;
        skip_ = -1;
        return input_.empty() ? Next::Silent : Next::Damage;
    }

    void take(int count, QByteArray* received)
    {
        *received = pending_.left(count);
        pending_.remove(0, received->size());
    }

    bool applyDamage(int count, QByteArray* received)
    {
        const int damage = input_.next() % DamageCount;
        corrupted = corrupted || damage == Change || damage == Arbitrary || damage == Duplicate;
        switch (damage) {
        case Stray:
            pending_.prepend(static_cast<char>(input_.next()));
            break;
        case Drop:
            if (!pending_.isEmpty())
                pending_.remove(input_.next() % pending_.size(), 1);
            break;
        case Change:
            if (!pending_.isEmpty())
                pending_[input_.next() % pending_.size()] ^= static_cast<char>(input_.next(1) | 1);
            break;
        case Short:
            count = input_.next() % (count + 1);
            break;
        case FailRead:
            return false;
        case Arbitrary:
            pending_.clear();
            for (int i = input_.next() % (count + 2); i > 0 && !input_.empty(); --i)
                pending_.append(static_cast<char>(input_.next()));
            break;
        case Lose:
            pending_.clear();
            break;
        case Duplicate:
            pending_ += pending_;
            break;
        }
        take(count, received);
        return true;
    }

    Input& input_;
    QByteArray pending_;
    QByteArray inFlight_;
    int skip_ = -1;
    int lastRead_ = -1;
};

class FuzzHost : public SessionHost {
public:
    FuzzHost(Input& input, int cancelAt)
        : input_(input)
        , cancelAt_(cancelAt)
    {
    }
    void setProgressRange(int) override {}
    void setProgress(int) override {}
    void setStatusText(const QString&) override {}
    MessageAnswer showMessage(const SessionMessage& message) override
    {
        FUZZ_CHECK(++messages < 10000);
        const bool first = (input_.next(1) & 1) == 0;
        switch (message.buttons) {
        case MessageButtons::RetryCancel:
            return first ? MessageAnswer::Retry : MessageAnswer::Cancel;
        case MessageButtons::OkCancel:
            return first ? MessageAnswer::Ok : MessageAnswer::Cancel;
        default:
            return MessageAnswer::Ok;
        }
    }
    bool cancelRequested() override { return cancelAt_ > 0 && ++checks >= cancelAt_; }

    int messages = 0;
    int checks = 0;

private:
    Input& input_;
    int cancelAt_;
};

RadioImage pattern(int seed)
{
    RadioImage image;
    for (int i = 0; i < RadioImage::Size; ++i)
        image[i] = static_cast<std::uint8_t>((i * 7 + seed) & 0xFF);
    image[0x0FD1] = 0x01;
    image.fill(0x0FE2, 6, 0xFF);
    return image;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    const std::uint8_t options = input.next();
    const bool write = options & 0x01;
    VirtualRadioOptions radioOptions;
    radioOptions.echoHeader = !(options & 0x08);
    RadioImage memory = pattern(3);
    if (options & 0x10)
        memory[0x0FD1] = 0x02; // band code differs from the document's
    if (options & 0x20)
        memory[0x0FE4] = 0x31; // password differs
    const int cancelAt = (options & 0x40) ? input.next() * 8 + 1 : 0;

    SessionRequest request;
    request.direction = write ? TransferDirection::Write : TransferDirection::Read;
    request.image = pattern(0);
    request.serviceMode = options & 0x02;
    request.squelchWrite = options & 0x04;

    FuzzLink link(memory, radioOptions, input);
    FuzzHost host(input, cancelAt);
    CodeplugSession session(link, host, request);
    const SessionResult result = session.run();

    FUZZ_CHECK(!link.isOpen);
    FUZZ_CHECK(link.opens == 1);
    FUZZ_CHECK(result.image.has_value() == (!write && result.completed()));
    FUZZ_CHECK(result.completed() || result.failure.has_value() || result.outcome == SessionResult::Outcome::Cancelled);
    if (result.completed() && !write) {
        for (int address = 0; address < RadioImage::Size; address += 8) {
            const auto reply = link.replies.find(address);
            FUZZ_CHECK(reply != link.replies.end());
            for (int i = 0; i < 8; ++i)
                FUZZ_CHECK((*result.image)[address + i] == static_cast<std::uint8_t>(reply->second[4 + i]));
        }
        if (radioOptions.echoHeader && !link.corrupted)
            FUZZ_CHECK(*result.image == memory);
    }
    if (result.completed() && write) {
        for (int address = 0; address < CodeplugSession::WriteRows * RadioImage::RowSize; ++address)
            FUZZ_CHECK(link.radio.memory()[address] == request.image[address]);
    }
    return 0;
}
