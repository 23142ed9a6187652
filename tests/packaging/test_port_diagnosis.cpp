/*
 * Tests port diagnosis and the COM port inventory using hand-built facts. diagnosePort turns a
 * PortFacts record into findings, and formatFindings renders them in English or Chinese.
 * gatherPortFacts reads facts for real paths, and portRows with describePortRow lists the COM
 * slots and what is plugged into each. The table-driven test starts every case from one usable
 * adapter and changes only the facts that case is about, so each expected list shows which facts
 * alone lead to which problems, in order.
 */
#include "link/PortDiagnosis.h"
#include "link/PortInventory.h"

#include <gtest/gtest.h>

namespace {

// A USB adapter that diagnoses with no problems: accessible, owned by dialout, and dialout is in
// both the session's groups and the account's groups.
PortFacts usableAdapter()
{
    PortFacts facts;
    facts.device = QStringLiteral("/dev/ttyUSB0");
    facts.exists = true;
    facts.isCharDevice = true;
    facts.accessible = true;
    facts.usbAdapter = true;
    facts.group = QStringLiteral("dialout");
    facts.sessionGroups = {QStringLiteral("users"), QStringLiteral("dialout")};
    facts.accountGroups = facts.sessionGroups;
    return facts;
}

// English findings, reduced to their problem kinds in the order diagnosePort returns them.
QList<PortProblem> problemsOf(const PortFacts& facts)
{
    QList<PortProblem> problems;
    for (const PortFinding& finding : diagnosePort(facts, false))
        problems << finding.problem;
    return problems;
}

struct DiagnosisCase {
    const char* name;
    std::function<void(PortFacts&)> change;
    QList<PortProblem> expected;
};

} // namespace

TEST(PortDiagnosis, FindsWhatKeepsTheCableFromWorking)
{
    const std::vector<DiagnosisCase> cases = {
        {"usable", [](PortFacts&) {}, {}},
        {"missing", [](PortFacts& f) { f.exists = false; }, {PortProblem::Missing}},
        {"plain file", [](PortFacts& f) { f.isCharDevice = false; }, {PortProblem::NotADevice}},
        {"not in group",
         [](PortFacts& f) {
             // The account lacks the group too, so the fix is to join it.
             f.accessible = false;
             f.sessionGroups = {QStringLiteral("users")};
             f.accountGroups = f.sessionGroups;
         },
         {PortProblem::NotInGroup}},
        {"added but not logged in again",
         [](PortFacts& f) {
             // accountGroups still has dialout from the baseline and only the session lacks it, so
             // this gives GroupNotActiveYet instead of NotInGroup.
             f.accessible = false;
             f.sessionGroups = {QStringLiteral("users")};
         },
         {PortProblem::GroupNotActiveYet}},
        {"group has no access", [](PortFacts& f) {
             // The user is in the group, but the group itself grants no access.
             f.accessible = false;
             f.groupGivesAccess = false;
         },
         {PortProblem::NoAccess}},
        {"root may open anything", [](PortFacts& f) {
             // With isRoot set, an inaccessible port and no groups produce no findings.
             f.accessible = false;
             f.isRoot = true;
             f.sessionGroups.clear();
             f.accountGroups.clear();
         },
         {}},
        {"held", [](PortFacts& f) { f.holders = {{4242, QStringLiteral("minicom")}}; }, {PortProblem::HeldByProcess}},
        {"braille service", [](PortFacts& f) { f.brailleServiceInstalled = true; }, {PortProblem::BrailleService}},
        {"modem manager", [](PortFacts& f) { f.modemManagerRunning = true; }, {PortProblem::ModemManager}},
        {"both services, rule installed", [](PortFacts& f) {
             // The installed udev rule cancels both service problems.
             f.brailleServiceInstalled = true;
             f.modemManagerRunning = true;
             f.udevRuleInstalled = true;
         },
         {}},
        {"services do not touch a built-in port", [](PortFacts& f) {
             // Both services are present, yet a port that is not a USB adapter reports nothing.
             f.usbAdapter = false;
             f.brailleServiceInstalled = true;
             f.modemManagerRunning = true;
         },
         {}},
        {"missing adapter and a braille service", [](PortFacts& f) {
             // A missing device does not hide other findings; both come back, Missing first.
             f.exists = false;
             f.brailleServiceInstalled = true;
         },
         {PortProblem::Missing, PortProblem::BrailleService}},
    };
    for (const DiagnosisCase& c : cases) {
        // Each case changes a new copy of the baseline, so no change leaks into the next case.
        PortFacts facts = usableAdapter();
        c.change(facts);
        EXPECT_EQ(problemsOf(facts), c.expected) << c.name;
    }
}

TEST(PortDiagnosis, FindingsNameTheGroupTheHolderAndTheFixInBothLanguages)
{
    // Group uucp, not in the session or the account, plus a holding process, gives two findings
    // whose text is checked.
    PortFacts facts = usableAdapter();
    facts.accessible = false;
    facts.group = QStringLiteral("uucp");
    facts.sessionGroups = {QStringLiteral("users")};
    facts.accountGroups = facts.sessionGroups;
    facts.holders = {{4242, QStringLiteral("minicom")}};

    const QString english = formatFindings(diagnosePort(facts, false));
    // The fix names the device's own group, and the holder is shown as name with its PID in
    // brackets.
    EXPECT_TRUE(english.contains("sudo usermod -aG uucp $USER")) << english.toStdString();
    EXPECT_TRUE(english.contains("minicom (4242)")) << english.toStdString();
    const QString chinese = formatFindings(diagnosePort(facts, true));
    EXPECT_TRUE(chinese.contains(QString::fromUtf8("组"))) << chinese.toStdString();
    // The command stays the same in the Chinese text.
    EXPECT_TRUE(chinese.contains("sudo usermod -aG uucp $USER"));
}

TEST(PortDiagnosis, FactsOfThisMachineAreReadWithoutPrivileges)
{
    // Reads this machine's paths without changing anything: a path that does not exist gives
    // Missing first, and /dev/null is a character device but not a USB adapter.
    const PortFacts missing = gatherPortFacts(QStringLiteral("/dev/no-such-radio-cable"));
    EXPECT_FALSE(missing.exists);
    EXPECT_EQ(problemsOf(missing).value(0), PortProblem::Missing);

    const PortFacts null = gatherPortFacts(QStringLiteral("/dev/null"));
    EXPECT_TRUE(null.exists);
    EXPECT_TRUE(null.isCharDevice);
    EXPECT_FALSE(null.usbAdapter);
}

TEST(PortInventory, MarksPresentPortsAndNamesTheAdapterThere)
{
    // COM1 is /dev/ttyUSB0 by default; COM3 is mapped to a by-id link of
    // the same adapter; COM2 has nothing plugged in.
    const PortMap ports([](int n) { return n == 3 ? QStringLiteral("/dev/serial/by-id/usb-Prolific-if00") : QString(); });
    const QList<SerialAdapter> adapters = {
        {QStringLiteral("/dev/ttyUSB0"), QStringLiteral("USB-Serial Controller"), QStringLiteral("Prolific"),
         QStringLiteral("/dev/serial/by-id/usb-Prolific-if00")}};
    // Both the adapter's device and its by-id link resolve to ttyUSB0; any other path stays
    // unresolved.
    const CanonicalPath canonical = [](const QString& path) {
        if (path == "/dev/ttyUSB0" || path == "/dev/serial/by-id/usb-Prolific-if00")
            return QStringLiteral("/dev/ttyUSB0");
        return QString();
    };
    const QList<PortRow> rows = portRows(ports, adapters, canonical);
    // One row per COM slot; rows[i] is COM i+1.
    ASSERT_EQ(rows.size(), 16);
    EXPECT_TRUE(rows[0].present);
    // COM1 is present through its default device and is named by vendor and product.
    EXPECT_EQ(rows[0].what, "Prolific USB-Serial Controller");
    EXPECT_FALSE(rows[1].present);
    EXPECT_TRUE(rows[2].present);
    // A mapped port keeps the path it was mapped to, and its by-id path is shown as well.
    EXPECT_EQ(rows[2].device, "/dev/serial/by-id/usb-Prolific-if00");
    EXPECT_EQ(rows[2].byIdPath, "/dev/serial/by-id/usb-Prolific-if00");

    const QString line = describePortRow(rows[0], false);
    // Two spaces follow "present", and the adapter's by-id link is added in brackets.
    EXPECT_TRUE(line.startsWith("present  COM1 ")) << line.toStdString();
    EXPECT_TRUE(line.contains("(/dev/serial/by-id/usb-Prolific-if00)")) << line.toStdString();
}
