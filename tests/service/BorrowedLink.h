#pragma once

#include "ScriptedLink.h"

#include <memory>

// Hands a test's own ScriptedLink to code that wants to own its link, so
// the test can look at the radio afterwards.
class BorrowedLink : public RadioLink {
public:
    explicit BorrowedLink(ScriptedLink& inner)
        : inner_(inner)
    {
    }
    bool open(const TimeoutProfile& profile) override { return inner_.open(profile); }
    QString openError() const override { return inner_.openError(); }
    void close() override { inner_.close(); }
    bool write(const QByteArray& bytes) override { return inner_.write(bytes); }
    bool read(int count, QByteArray* received) override { return inner_.read(count, received); }
    void purge(Purge mask) override { inner_.purge(mask); }
    void sleepMs(int ms) override { inner_.sleepMs(ms); }

    static std::function<std::unique_ptr<RadioLink>()> factory(ScriptedLink& inner)
    {
        return [&inner] { return std::make_unique<BorrowedLink>(inner); };
    }

private:
    ScriptedLink& inner_;
};
