#include "view/FrequencyKeys.h"

#include <QKeyEvent>

namespace {

bool isDigitOrPoint(int key)
{
    return (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Period;
}

// Ctrl+A, Ctrl+C, Ctrl+V and Ctrl+X: select all and the clipboard. A pasted
// value is checked like a typed one when the cell is left.
bool isClipboardKey(int key, Qt::KeyboardModifiers mods)
{
    const Qt::KeyboardModifiers held = mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (held != Qt::ControlModifier)
        return false;
    return key == Qt::Key_A || key == Qt::Key_C || key == Qt::Key_V || key == Qt::Key_X;
}

} // namespace

bool swallowFrequencyKey(const QKeyEvent& event)
{
    const int key = event.key();
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return false;
    default:
        break;
    }
    const Qt::KeyboardModifiers mods = event.modifiers();
    if (isClipboardKey(key, mods))
        return false;
    if (!isDigitOrPoint(key))
        return true;
    if (mods & Qt::KeypadModifier)
        return false;
    const bool plain = (mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
    return !plain;
}
