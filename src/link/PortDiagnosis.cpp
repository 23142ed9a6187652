/*
 * Turns a PortFacts snapshot into ordered findings, in English or Chinese; each finding holds a
 * problem, a line saying what is wrong and a line saying what to do. gatherPortFacts fills the
 * snapshot from stat, access, the group database and /proc. diagnosePort reads only the snapshot,
 * so its rules can be fed made-up facts. formatFindings flattens the findings for display.
 */
#include "link/PortDiagnosis.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString pick(bool chinese, const char* english, const char* chineseUtf8)
{
    return chinese ? QString::fromUtf8(chineseUtf8) : QString::fromUtf8(english);
}

QString holderList(const QList<PortHolder>& holders)
{
    QStringList parts;
    for (const PortHolder& holder : holders) {
        // Holders read like "minicom (1234), 5678": a holder whose program name could not be read
        // shows only its pid.
        parts << (holder.command.isEmpty() ? QString::number(holder.pid)
                                           : QStringLiteral("%1 (%2)").arg(holder.command).arg(holder.pid));
    }
    return parts.join(QStringLiteral(", "));
}

void addAccessFindings(const PortFacts& facts, bool chinese, QList<PortFinding>* findings)
{
    // No access finding is added when the user can already open the device or runs as root;
    // otherwise exactly one of the three below is added.
    if (facts.accessible || facts.isRoot)
        return;
    // An owner group with no name in the group database falls back to dialout for the wording.
    const QString group = facts.group.isEmpty() ? QStringLiteral("dialout") : facts.group;
    const bool inAccount = facts.accountGroups.contains(group);
    const bool inSession = facts.sessionGroups.contains(group);
    // A user who is in the account's configured groups but not in this process's groups got the
    // membership after login, so this case is checked before NotInGroup.
    if (facts.groupGivesAccess && inAccount && !inSession) {
        findings->append({PortProblem::GroupNotActiveYet,
                          pick(chinese, "You were added to the group %1, but this login session started before that.",
                               "您已加入 %1 组，但当前登录会话是在此之前开始的。")
                              .arg(group),
                          pick(chinese, "Log out and log in again (or restart the computer).", "请注销后重新登录（或重新启动计算机）。")});
        return;
    }
    if (facts.groupGivesAccess && !inAccount) {
        findings->append({PortProblem::NotInGroup,
                          pick(chinese, "%1 belongs to the group %2, and you are not a member of it.",
                               "%1 属于 %2 组，而您不是该组成员。")
                              .arg(facts.device, group),
                          pick(chinese, "Run: sudo usermod -aG %1 $USER   then log out and log in again.",
                               "请运行：sudo usermod -aG %1 $USER   然后注销并重新登录。")
                              .arg(group)});
        return;
    }
    // Remaining cases: the group lacks read-write permission, or the user is already in it and
    // still cannot open the device.
    findings->append({PortProblem::NoAccess,
                      pick(chinese, "You may not read and write %1.", "您无权读写 %1。").arg(facts.device),
                      pick(chinese, "Install the program's udev rule (see the README) and plug the cable in again.",
                           "请安装本程序的 udev 规则（见 README），然后重新插入数据线。")});
}

} // namespace

QList<PortFinding> diagnosePort(const PortFacts& facts, bool chinese)
{
    QList<PortFinding> findings;
    // The three device checks exclude one another: a missing device or a non-character file yields
    // only that finding, never access or holder findings.
    if (!facts.exists) {
        findings.append({PortProblem::Missing,
                         pick(chinese, "%1 does not exist: the cable is not plugged in, or it has another name.",
                              "%1 不存在：数据线未插好，或设备名称不同。")
                             .arg(facts.device),
                         pick(chinese, "Plug the cable in, then choose its port in Setup > Com Setup (radioprog-cli ports lists them).",
                              "请插好数据线，然后在“设置 > 串口设置”中选择其端口（radioprog-cli ports 可列出端口）。")});
    } else if (!facts.isCharDevice) {
        findings.append({PortProblem::NotADevice,
                         pick(chinese, "%1 is not a serial device.", "%1 不是串口设备。").arg(facts.device),
                         pick(chinese, "Map the port to the cable's device in Setup > Com Setup.", "请在“设置 > 串口设置”中将端口映射到数据线的设备。")});
    } else {
        addAccessFindings(facts, chinese, &findings);
        if (!facts.holders.isEmpty()) {
            findings.append({PortProblem::HeldByProcess,
                             pick(chinese, "%1 is open in another program: %2.", "%1 已被其他程序打开：%2。")
                                 .arg(facts.device, holderList(facts.holders)),
                             pick(chinese, "Close that program, then try again.", "请关闭该程序后重试。")});
        }
    }
    // The two services matter only for USB adapters, and only while the
    // program's own rule does not keep them away.
    if (facts.usbAdapter && !facts.udevRuleInstalled) {
        if (facts.brailleServiceInstalled) {
            findings.append({PortProblem::BrailleService,
                             pick(chinese, "A braille-display service (brltty) is installed; it claims common USB-serial cables.",
                                  "系统安装了盲文显示服务（brltty），它会占用常见的 USB 串口数据线。"),
                             pick(chinese, "Unless you use a braille display: sudo apt remove brltty   then plug the cable in again.",
                                  "如果您不使用盲文显示器：sudo apt remove brltty   然后重新插入数据线。")});
        }
        if (facts.modemManagerRunning) {
            findings.append({PortProblem::ModemManager,
                             pick(chinese, "The modem manager is running and may probe the cable while the radio talks.",
                                  "调制解调器管理器正在运行，可能在与对讲机通信时探测数据线。"),
                             pick(chinese, "Install the program's udev rule (see the README), or: sudo systemctl stop ModemManager",
                                  "请安装本程序的 udev 规则（见 README），或运行：sudo systemctl stop ModemManager")});
        }
    }
    return findings;
}

QString formatFindings(const QList<PortFinding>& findings)
{
    QStringList lines;
    // Each finding gives two lines, with the fix indented two spaces; no findings give an empty
    // string.
    for (const PortFinding& finding : findings)
        lines << finding.text << QStringLiteral("  ") + finding.fix;
    return lines.join('\n');
}

QString udevRuleFileName()
{
    return QStringLiteral("60-radioprog.rules");
}

namespace {

QStringList groupNames(const gid_t* ids, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i) {
        if (const group* entry = getgrgid(ids[i]))
            names << QString::fromLocal8Bit(entry->gr_name);
    }
    return names;
}

QStringList sessionGroupNames()
{
    // getgroups with size 0 only returns how many supplementary groups there are.
    const int count = getgroups(0, nullptr);
    if (count <= 0)
        return groupNames(nullptr, 0);
    std::vector<gid_t> ids(static_cast<std::size_t>(count));
    const int got = getgroups(count, ids.data());
    QStringList names = groupNames(ids.data(), got > 0 ? got : 0);
    const gid_t primary = getegid();
    // The effective group is added separately because getgroups need not include it; a duplicate
    // name does not affect the contains() checks.
    names << groupNames(&primary, 1);
    return names;
}

QStringList accountGroupNames()
{
    // Reads the account's groups from the group database, not from this process, so it sees
    // memberships added after the session started.
    const passwd* user = getpwuid(geteuid());
    if (!user)
        return {};
    int count = 64;
    std::vector<gid_t> ids(static_cast<std::size_t>(count));
    // getgrouplist returns -1 when 64 entries are too few and sets count to the size needed; the
    // second call uses that size.
    if (getgrouplist(user->pw_name, user->pw_gid, ids.data(), &count) < 0) {
        ids.resize(static_cast<std::size_t>(count));
        if (getgrouplist(user->pw_name, user->pw_gid, ids.data(), &count) < 0)
            return {};
    }
    return groupNames(ids.data(), count);
}

QList<PortHolder> holdersOf(const QString& canonicalDevice)
{
    QList<PortHolder> holders;
    const qint64 self = getpid();
    // Numeric /proc entries are processes; names like self or sys fail toLongLong and are skipped,
    // as is this process.
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : pids) {
        bool isPid = false;
        const qint64 pid = name.toLongLong(&isPid);
        if (!isPid || pid == self)
            continue;
        const QString fdDir = QStringLiteral("/proc/%1/fd").arg(pid);
        const QStringList fds = QDir(fdDir).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& fd : fds) {
            // Each fd entry is a link to what the process has open. Comparing it with the
            // canonical path lets a by-id name still match the open device. A process whose fd
            // directory cannot be listed contributes nothing.
            if (QFileInfo(fdDir + '/' + fd).symLinkTarget() != canonicalDevice)
                continue;
            QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
            QString command;
            if (comm.open(QIODevice::ReadOnly))
                command = QString::fromLocal8Bit(comm.readAll()).trimmed();
            holders.append({pid, command});
            // One entry per process, however many descriptors it holds on the device.
            break;
        }
    }
    return holders;
}

bool processRunning(const QString& command)
{
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : pids) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(name));
        if (comm.open(QIODevice::ReadOnly) && QString::fromLocal8Bit(comm.readAll()).trimmed() == command)
            return true;
    }
    return false;
}

bool anyExists(const QStringList& paths)
{
    for (const QString& path : paths) {
        if (QFileInfo::exists(path))
            return true;
    }
    return false;
}

} // namespace

PortFacts gatherPortFacts(const QString& device)
{
    PortFacts facts;
    facts.device = device;
    const QByteArray path = QFile::encodeName(device);
    struct stat status {};
    // stat follows symbolic links, so a by-id link whose target is gone counts as missing.
    facts.exists = ::stat(path.constData(), &status) == 0;
    facts.isRoot = geteuid() == 0;
    const QString canonical = QFileInfo(device).canonicalFilePath();
    // The canonical name is preferred so that a by-id link to ttyUSB0 is seen as a USB adapter;
    // when the device is missing, the configured name is used.
    const QString base = QFileInfo(canonical.isEmpty() ? device : canonical).fileName();
    facts.usbAdapter = base.startsWith(QLatin1String("ttyUSB")) || base.startsWith(QLatin1String("ttyACM"))
        || device.startsWith(QLatin1String("/dev/serial/by-id/"));
    if (facts.exists) {
        facts.isCharDevice = S_ISCHR(status.st_mode);
        facts.accessible = ::access(path.constData(), R_OK | W_OK) == 0;
        if (const group* owner = getgrgid(status.st_gid))
            facts.group = QString::fromLocal8Bit(owner->gr_name);
        // Both group bits must be set: mode 0660 gives true, 0640 false. For a missing device the
        // field keeps its default of true.
        facts.groupGivesAccess = (status.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
        if (facts.isCharDevice && !canonical.isEmpty())
            facts.holders = holdersOf(canonical);
    }
    // Group lists and service facts are read even for a missing device; diagnosePort still uses
    // the service facts then.
    facts.sessionGroups = sessionGroupNames();
    facts.accountGroups = accountGroupNames();
    facts.brailleServiceInstalled = anyExists({QStringLiteral("/usr/bin/brltty"), QStringLiteral("/usr/sbin/brltty"),
                                               QStringLiteral("/bin/brltty")});
    facts.modemManagerRunning = processRunning(QStringLiteral("ModemManager"));
    // The rule counts as installed when it is in any of the three udev rule directories.
    facts.udevRuleInstalled = anyExists({QStringLiteral("/etc/udev/rules.d/") + udevRuleFileName(),
                                         QStringLiteral("/lib/udev/rules.d/") + udevRuleFileName(),
                                         QStringLiteral("/usr/lib/udev/rules.d/") + udevRuleFileName()});
    return facts;
}
