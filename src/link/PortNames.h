#pragma once

#include <QString>
#include <functional>
#include <optional>

// The program's ports are numbered 1..16 and named like the serial ports of
// the radio's original host: "COM3", and "\\.\COM12" from 10 on. On Linux
// each number stands for a device file.
namespace PortNames {

constexpr int FirstPort = 1;
constexpr int LastPort = 16;

bool isValidNumber(int number);
// "COM%d" for 1..9, "\\.\COM%d" for 10..16.
QString nameOf(int number);
// Reads the number back with the rule "%*[^M]M%d": skip to the first 'M',
// then a decimal number. Empty when no number follows.
std::optional<int> numberOf(const QString& name);

} // namespace PortNames

// Maps port numbers to device paths: COM1..COM8 are /dev/ttyUSB0..7,
// COM9..COM12 /dev/ttyACM0..3, COM13..COM16 /dev/ttyS0..3, unless the
// override lookup gives a path for the number (the [Ports] COMn keys of
// Program.ini: a pseudo-terminal, a udev symlink).
class PortMap {
public:
    using Lookup = std::function<QString(int number)>;

    PortMap() = default;
    explicit PortMap(Lookup overrides)
        : overrides_(std::move(overrides))
    {
    }

    static QString defaultDevice(int number);
    // Empty for a number outside 1..16.
    QString devicePath(int number) const;
    // A command-line port argument: "COMn" (either name form) maps through
    // this map, anything else is taken as a device path.
    QString resolve(const QString& portArgument) const;

private:
    Lookup overrides_;
};
