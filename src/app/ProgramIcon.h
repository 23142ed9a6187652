#pragma once

#include <QPixmap>

// The program's own icon, drawn in code: a handheld radio with its antenna.
// Used where title.ico is missing and by the tool that makes our pictures.
namespace programicon {
QPixmap pixmap(int size);
}
