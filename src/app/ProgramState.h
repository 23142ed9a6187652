#pragma once

#include <QMap>
#include <QString>
#include <array>
#include <cstdint>

// The program's process-wide state, kept in one place. Every window,
// editor and session reads these values through programState(); nothing
// else in the program holds global mutable state.
struct BandLimits {
    // Units of 10 Hz, inclusive: VHF low, VHF high, UHF low, UHF high.
    std::int32_t vhfLow = 13600000;
    std::int32_t vhfHigh = 17400000;
    std::int32_t uhfLow = 40000000;
    std::int32_t uhfHigh = 48000000;

    friend bool operator==(const BandLimits&, const BandLimits&) = default;
};

class CIniFile;

struct ProgramState {
    // Language: the raw [Setup] Language value, and the flag it gives
    // (true only for exactly "Chinese").
    QString languageName;
    bool chinese = false;

    // Directory of the running program, with a trailing '/'.
    QString programDir;

    // [Setup] AppName: names the per-user store and a new document's path.
    QString appName;
    // [<Language>] Company: caption of message boxes without their own.
    QString applicationName;

    BandLimits bandLimits;

    // Set by a new document, cleared by open, by a completed read and by
    // Software Info OK. Decides the new-document completion on decode.
    bool newDocument = false;

    // Service mode (after the service password) and the squelch-write switch
    // ([Setup] EnableSql).
    bool serviceMode = false;
    int squelchWrite = 0;

    // Serial port number 1..16 in use by the next transfer.
    int portNumber = 1;
    // Device paths given by the [Ports] COMn keys of Program.ini, by port
    // number; numbers without a key use the default devices.
    QMap<int, QString> portDevices;

    // Folder of the automatic backups of reads; empty = the per-user
    // default (ImageBackups::defaultFolder()).
    QString backupFolder;

    // The open Program.ini, owned by the application; null without one.
    CIniFile* programSettings = nullptr;

    // Returns the English or the Chinese text by the language flag.
    QString text(const char* english, const char* chineseUtf8) const;

    void resetToDefaults();
};

ProgramState& programState();
