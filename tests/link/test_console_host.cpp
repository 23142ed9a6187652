/*
 * Runs CodeplugSession with a ConsoleSessionHost that prints to an in-memory stream, then checks
 * how the host's policy answers prompts: how many retries it grants, and whether force lets a
 * write pass the band-range warning. It also checks CliTransfer's option parsing and the band
 * limits it reads out of an image.
 */
#include "ScriptedLink.h"
#include "TestSupport.h"
#include "link/CliTransfer.h"
#include "link/ConsoleSessionHost.h"
#include "codeplug/NewImage.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace {

SessionResult runWithConsole(ScriptedLink& link, const SessionRequest& request, ConsoleSessionHost::Policy policy, QString* output)
{
    char* buffer = nullptr;
    size_t size = 0;
    // open_memstream collects everything the host prints, and buffer and size are valid only once
    // the stream has been flushed or closed.
    std::FILE* out = open_memstream(&buffer, &size);
    SessionResult result;
    {
        ConsoleSessionHost host(out, "Read Data", policy);
        CodeplugSession session(link, host, request);
        result = session.run();
        host.finishLine();
    }
    std::fclose(out);
    *output = QString::fromUtf8(buffer, static_cast<qsizetype>(size));
    std::free(buffer);
    return result;
}

RadioImage radioMemory()
{
    RadioImage image;
    // Only the band code is set, to 1, which the read's band check accepts.
    image[0x0FD1] = 0x01;
    return image;
}

} // namespace

TEST(ConsoleSessionHost, RetryPromptsAreAnsweredRetryOnlyAsOftenAsAsked)
{
    for (int retries : {0, 1, 2}) {
        VirtualRadioOptions options;
        options.silentWakeUps = 1000;
        ScriptedLink link(radioMemory(), options);
        QString output;
        const SessionResult result = runWithConsole(link, SessionRequest{}, {retries, false}, &output);

        SCOPED_TRACE(retries);
        EXPECT_EQ(result.failure, SessionMessageId::CommunicationError);
        // Each batch is fifteen wake-ups, so the host answers Retry at the first retries prompts
        // and Cancel at the next one.
        EXPECT_EQ(link.radio.wakeUpCount(), 15 * (retries + 1));
        EXPECT_EQ(output.count("-> Retry"), retries);
        EXPECT_EQ(output.count("-> Cancel"), 1);
    }
}

TEST(ConsoleSessionHost, BandRangeWarningNeedsForce)
{
    for (bool force : {false, true}) {
        VirtualRadioOptions options;
        options.band = {400, 470};
        ScriptedLink link(radioMemory(), options);
        SessionRequest request;
        request.direction = TransferDirection::Write;
        request.image = radioMemory();
        request.bandLimits = CliTransfer::bandLimitsOf(makeDefaultImage());
        QString output;
        const SessionResult result = runWithConsole(link, request, {0, force}, &output);

        SCOPED_TRACE(force);
        // The warning is printed in both runs, and only force lets the write finish.
        EXPECT_EQ(result.completed(), force);
        EXPECT_TRUE(output.contains("The frequency band over the range of the radio."));
    }
}

TEST(CliTransfer, OptionsAndBandLimits)
{
    const CliTransfer::Options read = CliTransfer::parse({"--port", "COM3", "-o", "out.dat", "--retry", "2"});
    EXPECT_TRUE(read.error.isEmpty());
    EXPECT_EQ(read.port, "COM3");
    EXPECT_EQ(read.outputFile, "out.dat");
    EXPECT_EQ(read.retries, 2);
    EXPECT_FALSE(read.force);

    EXPECT_FALSE(CliTransfer::parse({"-o", "out.dat"}).error.isEmpty()) << "the port is required";
    // A non-numeric retry count, a port flag without a value and an unknown option each give an
    // error.
    EXPECT_FALSE(CliTransfer::parse({"--port", "COM1", "--retry", "x"}).error.isEmpty());
    EXPECT_FALSE(CliTransfer::parse({"--port"}).error.isEmpty());
    EXPECT_FALSE(CliTransfer::parse({"--port", "COM1", "--bogus"}).error.isEmpty());

    RadioImage image;
    const std::uint8_t limits[] = {0x13, 0x17, 0x64, 0x40, 0x48, 0x00};
    // The six bytes at 0x0FF0 hold the limits that bandLimitsOf turns into the four values below.
    std::copy(std::begin(limits), std::end(limits), image.data() + 0x0FF0);
    EXPECT_EQ(CliTransfer::bandLimitsOf(image), (BandLimits{13600000, 17400000, 40000000, 48000000}));
}
