#include "view/FrequencyKeys.h"

#include <QKeyEvent>

namespace {

bool isDigitOrPoint(int key)
{
    return (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Period;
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
    if (!isDigitOrPoint(key))
        return true;
    if (mods & Qt::KeypadModifier)
        return false;
    const bool plain = (mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
    return !plain;
}
