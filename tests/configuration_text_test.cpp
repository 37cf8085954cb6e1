// The configuration text: exact round trips of data files, hand edits, and refused texts.
#include <gtest/gtest.h>

#include <random>

#ifndef TQ_TEXT_RANDOM_IMAGES
// Number of random radio images in the round-trip test. It can be changed by defining this macro
// at compile time.
#define TQ_TEXT_RANDOM_IMAGES 1000
#endif

#include "files/configuration_text.h"
#include "files/document.h"
#include "model/compare.h"
#include "support/fixtures.h"

using namespace tq8615;

namespace {

// The function-local static loads the language file from the source tree once, on first use. All
// tests then share it.
const EnglishLookup& English()
{
    static const EnglishLookup english = EnglishLanguageFile(TQ8615_SOURCE_DIR);
    return english;
}

// The first byte where two data files differ, for the failure message.
std::string FirstDifference(const DataFileBytes& a, const DataFileBytes& b)
{
    // Compares only over the length of a and returns the first index where a and b differ, with
    // both values. It returns "none" when no byte differs.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return "byte " + std::to_string(i) + ": " + std::to_string(a[i]) + " -> " + std::to_string(b[i]);
    return "none";
}

// Joins the reader's problems one per line, for failure messages.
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

// `text` with the first `from` replaced by `to`; `from` must be there.
std::string Edited(std::string text, const std::string& from, const std::string& to)
{
    // When from is absent, the helper records a failure but returns the text unchanged, so the
    // test can go on.
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// `text` with the line that starts with `start` replaced by `line`.
std::string EditedLine(const std::string& text, const std::string& start, const std::string& line)
{
    // Searching for "\n" + start matches only at the start of a line, never on the first line. The
    // replacement runs up to the next newline and keeps that newline.
    const auto at = text.find("\n" + start);
    EXPECT_NE(at, std::string::npos) << start;
    return at == std::string::npos ? text : text.substr(0, at + 1) + line + text.substr(text.find('\n', at + 1));
}

// The default model of band plan 2. The refused-text cases edit values that its text holds, such
// as rx_freq 435.50000 and separator_code 14.
EditingModel DefaultModelForTest()
{
    Document doc;
    doc.BuildDefaultModel(2);
    return doc.Model;
}

int LineOf(const std::string& text, const std::string& what)
{
    const auto at = text.find(what);
    return at == std::string::npos ? 0 : 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// Turns a model into data-file bytes by way of a Document.
DataFileBytes FileOf(const EditingModel& model)
{
    Document doc;
    doc.Model = model;
    return doc.FileBytes();
}

}  // namespace

TEST(ConfigurationText, RichModelsComeBackByteForByte)
{
    // Covers each band plan from 0 to kBandPlanCount - 1.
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
    for (int round = 0; round < TQ_TEXT_RANDOM_IMAGES; ++round) {
        RadioImage image = test::RandomRadioImage(random);
        CollectingSink sink;
        // round % 3 cycles the band plan through 0, 1 and 2.
        doc.AcceptRadioRead(static_cast<int>(round % 3), image, sink);
        ExpectRoundTrip(doc.FileBytes(), "round " + std::to_string(round));
        // Stops at the first fatal failure instead of repeating it for every remaining round.
        if (HasFatalFailure())
            return;
    }
}


TEST(ConfigurationText, HandEditsBecomeExactlyThoseChanges)
{
    EditingModel model = test::RichModel(2);
    model.DeleteChannel(12);
    const DataFileBytes before = FileOf(model);
    std::string text = WriteConfigurationText(before, English());
    // Inserting before "\noptions:" adds the channel at the end of the channels section.
    text = Edited(text, "\noptions:\n", "\n  12:\n    rx_freq: 438.12500\n    power: Low\noptions:\n");
    text = Edited(text, "    encode_ctcss: 67.0\n", "    encode_ctcss: 88.5\n");  // channel 1
    text = EditedLine(text, "  power_on_password: ", "  power_on_password: 4321");
    text = Edited(text, "    name: \"NAME0  \"\n", "    name: FRED\n");
    const TextReadResult after = ReadConfigurationText(text, English());
    ASSERT_TRUE(after.file) << Problems(after);
    std::vector<std::string> lines;
    for (const Difference& d : CompareConfigurations(ModelOfDataFile(before), ModelOfDataFile(*after.file)))
        lines.push_back(DifferenceLine(d));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "channels  channel 1  EncodeCtcss: 1 -> 9",
                         "channels  channel 12  channel: absent -> present",
                         "options  PowerOnPassword: \"" + model.Options.PowerOnPassword.trimmed() + "\" -> \"4321\"",
                         "communication book  entry 1  Name: \"NAME0\" -> \"FRED\"",
                     }));
    const EditingModel imported = ModelOfDataFile(*after.file);
    // After the deletion, ChannelCount entries come first, so the index ChannelCount is the
    // channel added by the text.
    const ChannelRecord& added = imported.ChannelList.at(static_cast<std::size_t>(model.ChannelCount));
    EXPECT_EQ(added.ChannelNumber, 12);
    EXPECT_EQ(added.RxFreq.raw(), "043812500");
    EXPECT_EQ(added.Power, 2);
}

TEST(ConfigurationText, AMissingSectionKeepsTheDefaultsAndSaysSo)
{
    const std::string text = WriteConfigurationText(FileOf(test::RichModel(1)), English());
    // Cutting from "\ndtmf:" up to "\nfive_tone:" removes the whole dtmf section and keeps the
    // section after it.
    const auto from = text.find("\ndtmf:"), to = text.find("\nfive_tone:");
    const TextReadResult r = ReadConfigurationText(text.substr(0, from) + text.substr(to), English());
    ASSERT_TRUE(r.file) << Problems(r);
    DtmfSettings defaults;
    ResetDtmfDefaults(defaults);
    // This guard makes sure the rich model's DTMF differs from the defaults. Otherwise the test
    // could not tell kept defaults from kept values.
    ASSERT_NE(test::RichModel(1).Dtmf, defaults);
    EXPECT_EQ(ModelOfDataFile(*r.file).Dtmf, defaults);
    EXPECT_EQ(r.notes, std::vector<std::string>{"the text has no dtmf section: it keeps the defaults of band plan 1"});
}

// The lookup gives an empty string for every key, so list values are written as "!stored" numbers.
// Reading them with the real lookup must still give back the same bytes.
TEST(ConfigurationText, WithoutTheLanguageFileListsAreWrittenAsNumbers)
{
    const DataFileBytes file = FileOf(test::RichModel(0));
    const EnglishLookup none = [](TextKey) { return std::string(); };
    const std::string text = WriteConfigurationText(file, none);
    EXPECT_NE(text.find("    power: !stored "), std::string::npos);
    const TextReadResult back = ReadConfigurationText(text, English());
    ASSERT_TRUE(back.file) << Problems(back);
    EXPECT_EQ(*back.file, file);
}

namespace {

// One refused edit. from and to change a good text. message must be part of the single problem.
// line locates the expected "line N, column" prefix.
struct BadText {
    const char* what;
    std::string from, to;  // the edit of a good text
    const char* message;   // what the one problem says
    const char* line;      // where it is: the line that holds this text after the edit; "" for no line
};

class RefusedText : public ::testing::TestWithParam<BadText> {};

}  // namespace

// Each case edits the default text. Reading must give no file and exactly one problem, which
// contains the message and starts at the line of the marker in the edited text.
TEST_P(RefusedText, GivesOneProblemWithItsLineAndNoFile)
{
    const BadText& c = GetParam();
    const std::string good = WriteConfigurationText(FileOf(DefaultModelForTest()), English());
    const std::string text = Edited(good, c.from, c.to);
    const TextReadResult r = ReadConfigurationText(text, English());
    EXPECT_FALSE(r.file);
    ASSERT_EQ(r.problems.size(), 1u) << Problems(r);
    EXPECT_NE(r.problems[0].find(c.message), std::string::npos) << r.problems[0];
    // An empty marker gives an empty prefix, which any problem starts with.
    const std::string line = *c.line ? "line " + std::to_string(LineOf(text, c.line)) + ", column " : "";
    EXPECT_TRUE(r.problems[0].starts_with(line)) << r.problems[0] << "\nexpected " << line;
}

// Each value's what becomes its test name. The last case adds 50 MB of comment to go beyond the
// size the reader takes.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedText,
    ::testing::Values(
        BadText{"a word for a number", "  speaker_volume: 1\n", "  speaker_volume: loud\n", "speaker_volume 'loud' is not one of 1, 2, 3", "speaker_volume"},
        BadText{"a number out of range", "  separator_code: 14\n", "  separator_code: 16\n", "separator_code '16' is outside 10..15", "separator_code"},
        BadText{"an out-of-band frequency", "    rx_freq: 435.50000\n", "    rx_freq: 999.00000\n", "rx_freq '999.00000' is outside band plan 2", "999.0"},
        BadText{"not a frequency", "    rx_freq: 435.50000\n", "    rx_freq: 435.5.0\n", "rx_freq '435.5.0' is not a frequency", "435.5.0"},
        BadText{"an unknown list item", "    power: High\n", "    power: Hi\n", "power 'Hi' is not one of High, Middle, Low", "Hi\n"},
        BadText{"an unknown CTCSS tone", "    encode_ctcss: 62.5\n", "    encode_ctcss: 61.0\n", "encode_ctcss '61.0' is not a tone of the CTCSS table", "61.0"},
        BadText{"an unknown DCS code", "    decode_dcs: D115N\n", "    decode_dcs: D999N\n", "decode_dcs 'D999N' is not a DCS code", "D999N"},
        BadText{"a working channel that is not there", "  channel_a: 1\n", "  channel_a: 9\n", "channel_a '9' is not a memory channel", "channel_a"},
        BadText{"a duplicate channel", "\noptions:\n", "\n  1:\n    rx_freq: 435.00000\noptions:\n", "'1' is given twice in channels", "  1:\n    rx_freq: 435.00000"},
        BadText{"a channel without its frequency", "\noptions:\n", "\n  7:\n    power: Low\noptions:\n", "channel 7 has no rx_freq", "  7:"},
        BadText{"no such channel", "\noptions:\n", "\n  VFO3:\n    rx_freq: 435.00000\noptions:\n", "'VFO3' is not a channel", "VFO3"},
        BadText{"a missing band plan", "  band_plan: 2\n", "", "identity has no band_plan", "  model"},
        BadText{"another model", "  model: TQ8615\n", "  model: UV5R\n", "model 'UV5R' is not TQ8615", "UV5R"},
        BadText{"an unknown key", "  key_beep: Off\n", "  key_beep: Off\n  colour: red\n", "unknown key 'colour' in options", "colour"},
        BadText{"a field given twice", "  key_beep: Off\n", "  key_beep: Off\n  key_beep: 1\n", "'key_beep' is given twice in options", "  key_beep: 1"},
        BadText{"a map for a value", "  key_beep: Off\n", "  key_beep: {a: 1}\n", "key_beep must be a single value", "{a"},
        BadText{"a text too long", "  power_on_message: \"\"\n", "  power_on_message: MESSAGE12\n", "power_on_message 'MESSAGE12' has more than 8 characters", "MESSAGE12"},
        BadText{"a character no data file holds", "  power_on_message: \"\"\n", "  power_on_message: \"\u540d\"\n", "power_on_message holds a character", "power_on_message"},
        BadText{"a stored value the radio cannot hold", "  backlight_level: !stored 0\n", "  backlight_level: !stored 300\n", "backlight_level '300' does not fit the radio (0..255)", "300"},
        BadText{"an unknown tag", "  speaker_volume: 1\n", "  speaker_volume: !loud 1\n", "speaker_volume has the tag !loud", "!loud"},
        BadText{"broken YAML", "\noptions:\n", "\noptions: [\n", "this is not YAML", ""},
        BadText{"another format version", "format 1\n", "format 2\n", "the text is of format '2'; this program reads format 1", "format 2"},
        BadText{"no first line", "# TQ8615 programmer configuration text, format 1\n", "", "the first line must be", "identity"},
        BadText{"a 50 MB text", "\noptions:\n", "\n#" + std::string(50 * 1024 * 1024, 'x') + "\noptions:\n", "more than a configuration can take", ""}),
    [](const ::testing::TestParamInfo<BadText>& param) {
        // Test names may hold only letters, digits and underscores, so any other character becomes
        // '_'. For example, "a 50 MB text" becomes "a_50_MB_text".
        std::string name = param.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });
