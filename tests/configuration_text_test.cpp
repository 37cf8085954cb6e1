// The configuration text: exact round trips of data files, hand edits, and refused texts.
#include <gtest/gtest.h>

#include <random>

#include "files/configuration_text.h"
#include "files/document.h"
#include "model/compare.h"
#include "support/fixtures.h"

using namespace tq8615;

namespace {

const EnglishLookup& English()
{
    static const EnglishLookup english = EnglishLanguageFile(TQ8615_SOURCE_DIR);
    return english;
}

// The first byte where two data files differ, for the failure message.
std::string FirstDifference(const DataFileBytes& a, const DataFileBytes& b)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return "byte " + std::to_string(i) + ": " + std::to_string(a[i]) + " -> " + std::to_string(b[i]);
    return "none";
}

std::string Problems(const TextReadResult& r)
{
    std::string out;
    for (const std::string& p : r.problems)
        out += p + "\n";
    return out;
}

// Writes the text of `file`, reads it back and expects the same bytes and the same text.
void ExpectRoundTrip(const DataFileBytes& file, const std::string& what)
{
    const std::string text = WriteConfigurationText(file, English());
    const TextReadResult back = ReadConfigurationText(text, English());
    ASSERT_TRUE(back.file) << what << "\n" << Problems(back) << text;
    ASSERT_EQ(*back.file, file) << what << ": " << FirstDifference(file, *back.file) << "\n" << text;
    EXPECT_EQ(WriteConfigurationText(*back.file, English()), text) << what;
}

DataFileBytes FileOf(const EditingModel& model)
{
    Document doc;
    doc.Model = model;
    return doc.FileBytes();
}

}  // namespace

TEST(ConfigurationText, RichModelsComeBackByteForByte)
{
    for (int band = 0; band < kBandPlanCount; ++band)
        ExpectRoundTrip(FileOf(test::RichModel(band)), "rich model of band plan " + std::to_string(band));
}

TEST(ConfigurationText, AnyRadioReadComesBackByteForByte)
{
    // One document reads every image, as a session of reads does: stale list entries and
    // channel entries past the list carry over from read to read.
    std::mt19937_64 random(24);
    Document doc;
    doc.BuildDefaultModel(2);
    for (int round = 0; round < 1000; ++round) {
        RadioImage image;
        for (auto& b : image.bytes())
            b = static_cast<uint8_t>(random());
        for (int n = 1; n <= kMaxChannels; ++n)
            for (int k = 0; k < 4 && random() % 8; ++k)
                image.set(ChannelSlotAddress(n) + k, static_cast<uint8_t>((random() % 10) << 4 | random() % 10));
        CollectingSink sink;
        doc.AcceptRadioRead(static_cast<int>(round % 3), image, sink);
        ExpectRoundTrip(doc.FileBytes(), "round " + std::to_string(round));
        if (HasFatalFailure())
            return;
    }
}
