#pragma once

#include <QString>

// What the main frame takes from the settings file at creation. The
// application fills it; tests build a frame from a hand-made one.
struct FrameSettings {
    QString title;        // [<Language>] Title: the whole window caption
    QString company;      // [<Language>] Company: tree root, bar caption, message caption
    bool showLanguage = false; // [Setup] ShowLang non-zero keeps Setup > Language
    QString programDir;   // folder of the running program, with a trailing '/'
};
