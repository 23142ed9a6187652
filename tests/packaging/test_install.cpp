/*
 * Installs the built program once into a temporary root, with the app in opt/radioprog and system
 * files under usr, then checks the installed tree. The checks cover the program folder's contents,
 * launchers linked from the system prefix, the desktop entry, icons and udev rule, and whether a
 * reinstall keeps an edited Program.ini. Programs are started through QProcess with stdout and
 * stderr merged. The installed programs run with an offscreen display and config and data folders
 * inside the temporary root, and the whole root is deleted after the suite.
 */
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// exitCode stays -1 when the program timed out or did not exit normally.
struct ProcessRun {
    int exitCode = -1;
    QString output;
};

// Waits up to 300 s. On a timeout, it kills the process and waits again, so QProcess is not
// destroyed while the program runs, and returns -1 with the program's name. A crash also gives -1
// instead of its exit code.
ProcessRun runProgram(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(300000)) {
        process.kill();
        process.waitForFinished();
        return {-1, QStringLiteral("timed out: ") + program};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll())};
}

// Returns an empty array when the file cannot be opened, so a missing file just fails the
// contains() checks that follow.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One installation into a temporary prefix, shared by the tests below.
class Installed : public ::testing::Test {
protected:
    // The suite shares one installation; a failed install is reported here with cmake's output.
    static void SetUpTestSuite()
    {
        root_ = new QTemporaryDir;
        ASSERT_TRUE(root_->isValid());
        const ProcessRun install = installOnce();
        ASSERT_EQ(install.exitCode, 0) << install.output.toStdString();
    }
    static void TearDownTestSuite()
    {
        delete root_;
        root_ = nullptr;
    }

    // Runs cmake --install on the build directory with the app prefix as --prefix.
    // RADIO_SYSTEM_PREFIX tells the install where the system-wide files go. It is called again by
    // the reinstall test.
    static ProcessRun installOnce()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("RADIO_SYSTEM_PREFIX", systemDir());
        return runProgram(QStringLiteral(RADIO_CMAKE),
                   {"--install", QStringLiteral(RADIO_BUILD_DIR), "--prefix", appDir()}, environment);
    }

    static QString appDir() { return root_->filePath("opt/radioprog"); }
    static QString systemDir() { return root_->filePath("usr"); }

    // A user's environment: private settings, no display.
    static QProcessEnvironment userEnvironment()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // Both XDG folders lie inside the temporary root, so the programs never read or write the
        // real user's settings.
        environment.insert("XDG_CONFIG_HOME", root_->filePath("home/.config"));
        environment.insert("XDG_DATA_HOME", root_->filePath("home/.local/share"));
        return environment;
    }

    static QTemporaryDir* root_;
};

QTemporaryDir* Installed::root_ = nullptr;

} // namespace

TEST_F(Installed, ProgramFolderHoldsWhatTheProgramFindsBesideItselfAndNoTestPrograms)
{
    // Each name must exist beside the installed executables.
    const QDir app(appDir());
    for (const char* name : {"radioprog", "radioprog-cli", "virtual-radio", "Program.ini", "English.qm", "Chinese.qm",
                             "enHelp/index.txt", "chHelp/index.txt", "startup.bmp", "title.ico"})
        EXPECT_TRUE(QFileInfo::exists(app.filePath(QLatin1String(name)))) << name;
    // Only regular files directly in the program folder are checked; subfolders are not searched.
    for (const QString& name : app.entryList(QDir::Files)) {
        EXPECT_FALSE(name.startsWith("test_")) << name.toStdString();
        EXPECT_FALSE(name.contains("bench")) << name.toStdString();
    }
}

TEST_F(Installed, LinksStartTheInstalledPrograms)
{
    const QString cli = systemDir() + "/bin/radioprog-cli";
    // The launcher under the system prefix must be a symbolic link, not a copy.
    ASSERT_TRUE(QFileInfo(cli).isSymLink());
    const QString image = root_->filePath("new.dat");
    const ProcessRun created = runProgram(cli, {"new", image}, userEnvironment());
    ASSERT_EQ(created.exitCode, 0) << created.output.toStdString();
    const ProcessRun info = runProgram(cli, {"info", image}, userEnvironment());
    EXPECT_EQ(info.exitCode, 0) << info.output.toStdString();
    // A newly created image is expected to report the VHF band.
    EXPECT_TRUE(info.output.contains("VHF band")) << info.output.toStdString();

    // The program finds its language bundle and help through its real path.
    const ProcessRun check = runProgram(systemDir() + "/bin/radioprog", {"--check-install"}, userEnvironment());
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
    // The paths printed are under appDir, not under the system prefix the program was started
    // from.
    EXPECT_TRUE(check.output.contains("ok: language bundle " + appDir() + "/English.qm")) << check.output.toStdString();
    EXPECT_TRUE(check.output.contains("ok: help index " + appDir() + "/enHelp/index.txt")) << check.output.toStdString();
}

TEST_F(Installed, DesktopEntryIconsAndUdevRuleGoBelowTheSystemPrefix)
{
    const QByteArray entry = readFile(systemDir() + "/share/applications/radioprog.desktop");
    // The desktop entry must start the program from the app folder and pass a file argument.
    EXPECT_TRUE(entry.contains(("Exec=" + appDir() + "/radioprog %f").toUtf8())) << entry.toStdString();
    EXPECT_TRUE(entry.contains("HamRadio"));
    EXPECT_TRUE(entry.contains("Name[zh_CN]="));
    for (int size : {16, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(QFileInfo::exists(QStringLiteral("%1/share/icons/hicolor/%2x%2/apps/radioprog.png").arg(systemDir()).arg(size)))
            << size;
    }
    const QByteArray rule = readFile(systemDir() + "/lib/udev/rules.d/60-radioprog.rules");
    // Each of four USB vendor IDs must appear in the rule.
    for (const char* vendor : {"1a86", "067b", "10c4", "0403"})
        EXPECT_TRUE(rule.contains(vendor)) << vendor;
    EXPECT_TRUE(rule.contains("ID_MM_DEVICE_IGNORE"));
}

TEST_F(Installed, ReinstallKeepsTheSettingsFile)
{
    const QString settings = appDir() + "/Program.ini";
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::Append));
    // Appends a mapping to the installed settings file; it must survive the second install.
    file.write("[Ports]\nCOM3=/dev/serial/by-id/usb-cable\n");
    file.close();
    const ProcessRun again = installOnce();
    ASSERT_EQ(again.exitCode, 0) << again.output.toStdString();
    EXPECT_TRUE(readFile(settings).contains("COM3=/dev/serial/by-id/usb-cable"));
}
