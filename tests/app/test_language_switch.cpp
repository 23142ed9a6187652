/*
 * Checks languageswitch::apply through Trace, which builds the three Steps callbacks. Each
 * callback records a step name, and the close and start callbacks return the flags set on Trace. A
 * test can therefore make closing or starting fail and see where apply stops and what outcome it
 * reports.
 */
#include "TestSupport.h"

#include "app/LanguageSwitch.h"

#include <QStringList>
#include <gtest/gtest.h>

using languageswitch::Outcome;

namespace {
struct Trace {
    QStringList steps;
    bool closes = true;
    bool starts = true;
    languageswitch::Steps make()
    {
        // The lambdas capture this, so the Trace must outlive the Steps it returns, as it does
        // within each case and test below.
        return {[this](const QString& name) { steps << "store " + name; },
                [this] { steps << "close"; return closes; },
                [this] { steps << "start"; return starts; }};
    }
};
} // namespace

TEST(LanguageSwitch, StoresTheOtherLanguageThenClosesThenStarts)
{
    struct Case { int choice; bool chinese; Outcome outcome; QStringList steps; };
    // Choice 1 with English running stores Chinese, and choice 0 with Chinese running stores
    // English. When the choice already matches the running language, apply calls no step at all.
    const Case cases[] = {
        {1, false, Outcome::Restarted, {"store Chinese", "close", "start"}},
        {0, true, Outcome::Restarted, {"store English", "close", "start"}},
        {0, false, Outcome::Unchanged, {}},
        {1, true, Outcome::Unchanged, {}},
    };
    for (const Case& c : cases) {
        Trace trace;
        EXPECT_EQ(languageswitch::apply(c.choice, c.chinese, trace.make()), c.outcome);
        EXPECT_EQ(trace.steps, c.steps);
    }
}

TEST(LanguageSwitch, NoSecondProgramWhenTheWindowStaysOpen)
{
    Trace trace;
    trace.closes = false;
    // When close returns false, apply stops after close and never calls start, giving KeptOpen.
    EXPECT_EQ(languageswitch::apply(1, false, trace.make()), Outcome::KeptOpen);
    EXPECT_EQ(trace.steps, QStringList({"store Chinese", "close"}));

    Trace failing;
    failing.starts = false;
    EXPECT_EQ(languageswitch::apply(1, false, failing.make()), Outcome::RestartFailed);
}
