#pragma once

#include <QDir>
#include <QString>

// The main() of the screenshot programs (pictures for a look by eye, not
// tests): the offscreen platform unless another one is set, the output
// folder from the first argument (the current folder without one), and
// render() once in English and once in Chinese, each time with that
// language's bundle (and for Chinese Qt's own texts) installed. binDir is
// the program's folder.
using RenderLanguage = void (*)(bool chinese, const QString& binDir, const QDir& out);
int screenshotMain(int argc, char** argv, RenderLanguage render);
