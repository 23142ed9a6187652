#pragma once

#include <QString>
#include <functional>

// Changing the language: the other language is stored in the settings file,
// the main window is closed the usual way (which may ask to save documents)
// and the program is started again, so that the new process reads the new
// language. When the user keeps the main window open no second program is
// started; the stored choice takes effect at the next start.
namespace languageswitch {

// The radio buttons' value: 0 = English, 1 = Chinese.
int choiceFor(bool runningChinese);

// The language name to store for a choice, or empty when the choice is the
// language already running.
QString nameToStore(int choice, bool runningChinese);

enum class Outcome {
    Unchanged,    // the running language was chosen: nothing happened
    KeptOpen,     // stored, but the main window stayed open: no restart
    Restarted,    // stored, closed, and a new program was started
    RestartFailed // stored and closed; the new program did not start
};

struct Steps {
    std::function<void(const QString& languageName)> store;
    std::function<bool()> closeMainWindow; // true when the window closed
    std::function<bool()> startProgram;    // true when the new process started
};

Outcome apply(int choice, bool runningChinese, const Steps& steps);

// Starts the running program's own file again, without arguments.
bool startThisProgram();

} // namespace languageswitch
