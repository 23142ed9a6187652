/*
 * Judges block replies by whether bytes 1..3 echo the request, learning from a session's first
 * reply which behaviour to expect.
 */
#include "link/ReplyEcho.h"

namespace {
constexpr int EchoFirst = 1;
constexpr int EchoLength = 3;
} // namespace

bool ReplyEcho::echoes(const QByteArray& request, const QByteArray& reply)
{
    if (request.size() < EchoFirst + EchoLength || reply.size() < EchoFirst + EchoLength)
        return false;
    return request.mid(EchoFirst, EchoLength) == reply.mid(EchoFirst, EchoLength);
}

bool ReplyEcho::accept(const QByteArray& request, const QByteArray& reply)
{
    const bool echoed = echoes(request, reply);
    // The first reply is always accepted; it only fixes the mode.
    if (mode_ == Mode::Unknown) {
        mode_ = echoed ? Mode::Echoes : Mode::Silent;
        return true;
    }
    return mode_ == Mode::Silent || echoed;
}
