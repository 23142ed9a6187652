/*
 * Holds the one ProgramState, made on first call, and picks English or Chinese text by its
 * language flag.
 */
#include "app/ProgramState.h"

ProgramState& programState()
{
    static ProgramState state;
    return state;
}

QString ProgramState::text(const char* english, const char* chineseUtf8) const
{
    return chinese ? QString::fromUtf8(chineseUtf8) : QString::fromUtf8(english);
}

void ProgramState::resetToDefaults()
{
    *this = ProgramState{};
}
