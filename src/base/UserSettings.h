#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// Per-user values, kept apart per AppName setting:
// $XDG_CONFIG_HOME/radioprog/<AppName>.ini (default ~/.config; QSettings,
// INI format).
// Names, types and defaults: com (port number, missing = 1; only the low
// 8 bits count), Type and Field (32-bit, used by the channel grid), and the
// list of the 4 most recently used files.
class UserSettings {
public:
    explicit UserSettings(const QString& appName);

    int comPort() const;
    void setComPort(int port);

    std::optional<std::uint32_t> type() const;
    void setType(std::uint32_t type);

    std::optional<std::uint32_t> field() const;
    void setField(std::uint32_t field);

    QStringList recentFiles() const;
    void addRecentFile(const QString& path);

    // Verify after write (the check box of the progress window); off when
    // never set.
    bool verifyAfterWrite() const;
    void setVerifyAfterWrite(bool on);
    // "Do not show again" of the write preview.
    bool writePreviewHidden() const;
    void setWritePreviewHidden(bool hidden);

    // Path of the per-user file (for the README and diagnostics).
    QString storePath() const;

    static constexpr int RecentFileCount = 4;

private:
    QString appName_;
};
