// csv-bench: times the CSV export and import of a full channel table (129
// channels with tones, names and every flag), as the GUI and the command
// line run them. Prints the median and the slowest of many rounds.

#include "channels/ChannelCsv.h"
#include "codeplug/BandLimitsCodec.h"
#include "codeplug/ChannelTable.h"
#include "codeplug/FrequencyCodec.h"
#include "codeplug/ImageLayout.h"
#include "codeplug/NewImage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Builds a full image: the default image, then these band limits, then a channel table of
// ChannelCount rows encoded against those same limits.
RadioImage fullImage()
{
    RadioImage image = makeDefaultImage();
    const BandLimits limits{13600000, 17400000, 40000000, 48000000};
    encodeBandLimits(image, limits);
    // Pairs of {decode, encode} tone texts, picked by i % 5, so the rows cycle through five tone
    // combinations.
    const char* tones[][2] = {{"None", "None"}, {"None", "88.5"}, {"88.5", "88.5"}, {"D023N", "D023I"}, {"67.0", "D155N"}};
    std::vector<ChannelTexts> rows;
    for (int i = 0; i < layout::ChannelCount; ++i) {
        // Odd rows start at 43000000 and even rows at 14400000, and both step 1250 per row: i = 1
        // gives 43001250 and i = 2 gives 14402500. With i up to 128, every receive and transmit
        // value stays inside the limits above.
        ChannelTexts t = newChannelTexts(formatFrequency((i % 2 ? 43000000 : 14400000) + i * 1250), false);
        t.tx = formatFrequency((i % 2 ? 43500000 : 14460000) - i * 1250);
        t.decodeTone = tones[i % 5][0];
        t.encodeTone = tones[i % 5][1];
        t.name = QStringLiteral("CH%1").arg(i + 1);
        rows.push_back(t);
    }
    encodeChannelTable(image, rows, limits);
    return image;
}

struct Figures {
    double median = 0;
    double slowest = 0;
};

// Times each round separately and converts nanoseconds to milliseconds. After sorting, index
// size/2 is the median (the upper middle for even counts: 200 rounds gives index 100) and back()
// is the slowest. rounds must be at least 1, or both reads index an empty vector.
template <class Work>
Figures time(int rounds, Work work)
{
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = 200;
    const RadioImage image = fullImage();
    const QByteArray csv = channelcsv::exportChannels(image);
    // The round trip is checked once before timing. The figures are only printed for a CSV whose
    // import gives back the same image and every channel; otherwise the exit code is 1.
    const channelcsv::Imported check = channelcsv::importChannels(image, csv);
    if (!check.ok() || *check.image != image || check.channels != layout::ChannelCount) {
        std::fprintf(stderr, "csv-bench: the round trip did not give the same image\n");
        return 1;
    }
    QByteArray out;
    // Assigning to out keeps each export's result in use across rounds.
    const Figures exportFigures = time(rounds, [&] { out = channelcsv::exportChannels(image); });
    const Figures importFigures = time(rounds, [&] { (void)channelcsv::importChannels(image, csv).ok(); });
    // The cast makes csv.size() match %lld whatever integer type it returns.
    std::printf("CSV of %d channels, %lld bytes, %d rounds\n", layout::ChannelCount, static_cast<long long>(csv.size()), rounds);
    std::printf("export: median %.2f ms, slowest %.2f ms\n", exportFigures.median, exportFigures.slowest);
    std::printf("import: median %.2f ms, slowest %.2f ms\n", importFigures.median, importFigures.slowest);
    return 0;
}
