#pragma once

#include <QByteArray>

// Whether a radio repeats a block request's address and length in bytes 1..3
// of its reply. Radios differ, so the first block reply of a session decides:
// when it echoes its request, every later reply of that session must echo
// its own request too, and one that does not is a damaged exchange (a stray
// or lost byte has shifted the reply). When the first reply does not echo,
// headers are not examined at all.
class ReplyEcho {
public:
    // True when bytes 1..3 of reply equal bytes 1..3 of request.
    static bool echoes(const QByteArray& request, const QByteArray& reply);

    // Judges one block reply to request; false when the reply must be refused.
    bool accept(const QByteArray& request, const QByteArray& reply);

    bool learned() const { return mode_ != Mode::Unknown; }
    bool radioEchoes() const { return mode_ == Mode::Echoes; }

private:
    enum class Mode { Unknown, Echoes, Silent };
    Mode mode_ = Mode::Unknown;
};
