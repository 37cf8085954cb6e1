// The 45755-byte data file: layout, opening with its checks, saving, and the snapshot.
#include <gtest/gtest.h>

#include <random>

#include "files/document.h"
#include "model/channel_repair.h"
#include "support/fixtures.h"

using namespace tq8615;
using test::ReadAll;
using test::TempDir;
using test::WriteAll;

namespace {

// Builds a file by hand, byte by byte.
struct FileBuilder {
    // The string starts as kDataFileSize zero bytes, so every offset written below lies inside it
    // and any field no test sets reads as zero. RefusedFilesChangeNothing shows a file one byte
    // shorter or longer is refused.
    std::string bytes = std::string(kDataFileSize, '\0');
    // Writes the header texts so the model check (bytes 0..5) and the version check (bytes 10..13)
    // pass. Bytes 8..9 stay zero, which is band plan 0 unless a test overwrites that word.
    FileBuilder()
    {
        text(0, "TQ8615  ");
        text(10, "V100");
    }
    // Stores v as a little-endian 16-bit value, low byte first, keeping only the low 16 bits. For
    // example, 885 (0x375) becomes 0x75 then 0x03; the channel slice checked below ends with those
    // same two bytes.
    void word(std::size_t at, int v)
    {
        bytes[at] = static_cast<char>(v & 0xFF);
        bytes[at + 1] = static_cast<char>((v >> 8) & 0xFF);
    }
    // Keeps only the low 8 bits of v.
    void byte(std::size_t at, int v) { bytes[at] = static_cast<char>(v); }
    // The count passed to replace equals the text's length, so the string keeps kDataFileSize
    // bytes as long as at + t.size() stays within it.
    void text(std::size_t at, std::string_view t) { bytes.replace(at, t.size(), t); }
};

// Joins the English text of every collected message, each followed by ';'. It is streamed into
// ASSERT_TRUE so a refused open or encode shows its reasons.
std::string Messages(const CollectingSink& sink)
{
    std::string all;
    for (const auto& m : sink.messages)
        all += m.english + ";";
    return all;
}

}  // namespace

// Sets a few fields in an otherwise zero file, opens it, encodes the model and checks the bytes at
// image offsets. This ties each file field to the bytes it becomes.
TEST(DataFile, HandBuiltFileEncodesToTheRadioLayout)
{
    FileBuilder f;
    f.word(8, 0);                     // band plan 0
    f.text(14, "12EF");               // DTMF M1 ...
    f.word(14 + 24, 4);               // ... and its digit count
    f.word(14 + 502, 3);              // send time
    f.text(14 + 508, "123");          // own DTMF identity
    f.word(14 + 513, 11);             // separator code
    f.byte(1113 + 2, 6);              // 5-tone standard
    // call = 1113 + 25 + 176 + 106 = 1420, and entries are 53 bytes apart, so entry n starts at
    // 1420 + 53n.
    const std::size_t call = 1113 + 25 + 176 + 106;
    // Word 1 at the start of entries 1..99 marks them empty; entry 0 keeps a zero first word and
    // gets its fields below.
    for (int n = 1; n < 100; ++n)
        f.word(call + 53 * static_cast<std::size_t>(n), 1);  // entries 2..100 empty
    f.byte(call + 3, 3);
    f.byte(call + 4, 5);
    f.byte(call + 5, 70);
    // These five digits come back packed two per byte, the odd last digit paired with E: 0x12,
    // 0x34, 0x5E.
    f.text(call + 6, "12345");
    f.text(call + 46, "AB");
    const std::size_t opt = 6720;
    f.word(opt + 0, 3);               // key beep
    f.word(opt + 12, 7);              // speaker volume
    f.text(opt + 16, "1234  ");       // power-on password
    f.word(opt + 22, 2);              // scan mode
    f.word(opt + 58, 1);              // knob mode
    f.word(opt + 70, 9);              // first key function
    f.word(opt + 94, 4);              // working channel A
    f.text(opt + 102, "HI");          // power-on message
    // This word is the channel count that opening loads; OpenThenSaveKeepsEveryByte writes 7 here
    // and gets ChannelCount 7.
    f.word(6960, 1);                  // one channel
    f.text(8364 + 2, "42");           // book entry 0
    f.text(8364 + 7, "BOB");
    const std::size_t ch = 10636;
    f.word(ch + 0, 5);
    f.word(ch + 2, 1);
    f.word(ch + 4, 1);
    f.text(ch + 6, "043500000");
    f.text(ch + 15, "000000000");
    f.word(ch + 28, 2);               // power
    f.word(ch + 36, 1);               // bandwidth
    f.text(ch + 66, "AB   ");
    // Comes back little-endian as the last two bytes of the 32-byte image slice checked below.
    f.word(ch + 71, 885);

    TempDir dir;
    WriteAll(dir / "hand.dat", f.bytes);
    Document doc;
    CollectingSink sink;
    ASSERT_TRUE(doc.OpenDataFile(dir / "hand.dat", sink)) << Messages(sink);
    RadioImage image;
    BlockUsageMap map;
    ASSERT_TRUE(EncodeModelToImage(doc.Model, image, map, sink)) << Messages(sink);

    // In this slice the channel name "AB   " sits at image offsets 150..154 and 885 sits at
    // 158..159.
    EXPECT_EQ(test::Slice(image, 128, 32), (std::vector<uint8_t>{0x43, 0x50, 0, 0, 0, 0, 0, 0, 0, 0x08, 0x04, 0, 0, 0, 0, 0,
                                                           0, 0, 0, 0, 0, 0, 'A', 'B', ' ', ' ', ' ', 0, 0, 0, 0x75, 0x03}));
    EXPECT_EQ(image.at(6464), 0x10);
    EXPECT_EQ(image.at(6496), 0x10);
    // The power-on message is padded with spaces to seven bytes.
    EXPECT_EQ(test::Slice(image, 6528, 7), (std::vector<uint8_t>{'H', 'I', ' ', ' ', ' ', ' ', ' '}));
    // M1 "12EF" with a digit count of 4 becomes digit values 1, 2, 14, 15 and then a 0xFF end
    // byte, as DtmfEdit.CodeRoundTrip also expects.
    EXPECT_EQ(test::Slice(image, 6544, 5), (std::vector<uint8_t>{1, 2, 14, 15, 0xFF}));
    EXPECT_EQ(image.at(6864), 11);
    // The own identity "123" is stored as digit values, not as ASCII characters.
    EXPECT_EQ(test::Slice(image, 6870, 3), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(image.at(7234), 6);
    EXPECT_EQ(test::Slice(image, 7264 + 1, 6), (std::vector<uint8_t>{3, 5, 70, 0x12, 0x34, 0x5E}));
    EXPECT_EQ(test::Slice(image, 7264 + 24, 7), (std::vector<uint8_t>{'A', 'B', ' ', ' ', ' ', ' ', ' '}));
    EXPECT_EQ(image.at(12512), 0x01);
    // The call id stays ASCII and is zero-filled to 5 bytes; the name "BOB" ends in a zero byte.
    EXPECT_EQ(test::Slice(image, 10464, 5), (std::vector<uint8_t>{'4', '2', 0, 0, 0}));
    EXPECT_EQ(test::Slice(image, 11488, 4), (std::vector<uint8_t>{'B', 'O', 'B', 0}));
    EXPECT_EQ(test::Slice(image, 12800, 8), (std::vector<uint8_t>{3, 0, 0, 0, 0, 0, 7, 0}));
    EXPECT_EQ(image.at(12808), 2);
    EXPECT_EQ(image.at(12826), 3);
    EXPECT_EQ(image.at(12827), 0x01);
    // The password's trailing spaces become zero bytes in the image.
    EXPECT_EQ(test::Slice(image, 12864, 6), (std::vector<uint8_t>{'1', '2', '3', '4', 0, 0}));
    EXPECT_EQ(image.at(12880), 9);
    EXPECT_EQ(image.at(12896), 4);
}

// Opening and saving must carry every byte through unchanged, including the channel records past
// the count. It also checks that the open leaves the model clean and that CurrentFileName follows
// the save target.
TEST(DataFile, OpenThenSaveKeepsEveryByte)
{
    TempDir dir;
    // A rich model, and stale channel entries past the count with arbitrary bytes.
    Document writer;
    writer.Model = test::RichModel(0);
    CollectingSink sink;
    ASSERT_TRUE(writer.SaveDataFile(dir / "rich.dat", sink));
    std::string original = ReadAll(dir / "rich.dat");
    ASSERT_EQ(original.size(), kDataFileSize);
    // The fixed seed gives the same random tail on every run.
    std::mt19937 random(1);
    // Sets the count word at 6960..6961 to 7, little-endian.
    original[6960] = 7;
    original[6961] = 0;
    // The loop starts at the first byte after the seventh channel record, so only bytes past the
    // counted channels are randomised.
    for (std::size_t i = kDataRecordSize + 7 * kChannelRecordSize; i < kDataFileSize; ++i)
        original[i] = static_cast<char>(random());
    WriteAll(dir / "rich.dat", original);

    Document doc;
    ASSERT_TRUE(doc.OpenDataFile(dir / "rich.dat", sink));
    EXPECT_FALSE(doc.IsUntitled());
    EXPECT_FALSE(doc.IsModelModified());
    EXPECT_EQ(doc.Model.ChannelCount, 7);
    ASSERT_TRUE(doc.SaveDataFile(dir / "copy.dat", sink));
    EXPECT_EQ(ReadAll(dir / "copy.dat"), original);
    EXPECT_EQ(doc.CurrentFileName, (dir / "copy.dat").string());
    EXPECT_TRUE(sink.messages.empty());
}

TEST(DataFile, RefusedFilesChangeNothing)
{
    TempDir dir;
    Document doc;
    doc.BuildDefaultModel(1);
    CollectingSink sink;
    ASSERT_TRUE(doc.SaveDataFile(dir / "good.dat", sink));
    const std::string good = ReadAll(dir / "good.dat");
    // A value other than the saved one, so IsModelModified is true before any refusal is tried.
    doc.Model.Options.KeyBeep = 4;  // an unsaved change that must survive the refusals

    struct Case { const char* name; std::string bytes; const char* message; };
    // Each variant differs from the good file in one header field: the model text, the version
    // text, or band byte 8 set to 3. GarbageWithAValidHeaderOpensSafely opens band words 0..2.
    std::string badModel = good, badVersion = good, badBand = good;
    badModel.replace(0, 6, "TQ8616");
    badVersion.replace(10, 4, "V101");
    badBand[8] = 3;
    const Case cases[] = {
        {"short", good.substr(0, kDataFileSize - 1), "File Data Error!"},
        {"long", good + "x", "File Data Error!"},
        {"empty", "", "File Data Error!"},
        {"model", badModel, "Model Error!"},
        {"version", badVersion, "Version Error!"},
        {"band", badBand, "File Data Error!"},
    };
    // Every refused file must give exactly one message and leave the model, the modified flag and
    // CurrentFileName as they were.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(dir / "bad.dat", c.bytes);
        CollectingSink refused;
        EXPECT_FALSE(doc.OpenDataFile(dir / "bad.dat", refused));
        ASSERT_EQ(refused.messages.size(), 1u);
        EXPECT_EQ(refused.messages[0].english, c.message);
        EXPECT_EQ(doc.Model.Options.KeyBeep, 4);
        EXPECT_TRUE(doc.IsModelModified());
        EXPECT_EQ(doc.CurrentFileName, (dir / "good.dat").string());
    }
    CollectingSink missing;
    // A path that does not exist is refused with one message; here its Chinese text is compared.
    EXPECT_FALSE(doc.OpenDataFile(dir / "nothing-here.dat", missing));
    ASSERT_EQ(missing.messages.size(), 1u);
    EXPECT_EQ(missing.messages[0].chinese, "文件错误。");
    // The snapshot still is the good file: undoing the change makes the model clean again.
    doc.Model.Options.KeyBeep = 0;
    EXPECT_FALSE(doc.IsModelModified());
}

// The header "TQ8615  " ends in two spaces; replacing them with NULs must still pass the model
// check. The open must also take a snapshot equal to the loaded model.
TEST(DataFile, ModelNameEndingInNulsIsAccepted)
{
    TempDir dir;
    Document doc;
    doc.BuildDefaultModel(2);
    CollectingSink sink;
    ASSERT_TRUE(doc.SaveDataFile(dir / "a.dat", sink));
    std::string bytes = ReadAll(dir / "a.dat");
    bytes[6] = bytes[7] = '\0';
    WriteAll(dir / "a.dat", bytes);
    EXPECT_TRUE(doc.OpenDataFile(dir / "a.dat", sink));
    EXPECT_FALSE(doc.IsModelModified());

    // The same name in a band default file: the fresh model is unmodified too.
    const std::filesystem::path program = dir / "program";
    std::filesystem::create_directories(program / "Init");
    // Writes band word 1 so the file matches the band asked for from BuildDefaultModel(1).
    bytes[8] = 1;
    bytes[9] = 0;
    WriteAll(program / "Init" / "TQ8615_1.dat", bytes);
    // This document is built with a program folder; the test expects BuildDefaultModel(1) to load
    // program/Init/TQ8615_1.dat from it.
    Document fresh(program);
    fresh.BuildDefaultModel(1);
    EXPECT_EQ(fresh.Model.Band.BandPlanIndex, 1);
    EXPECT_FALSE(fresh.IsModelModified());
}

// Twenty files with random bytes after the 14-byte header, each band word forced to 0, 1 or 2.
// Each must open, with ChannelCount kept within 0..kMaxChannels.
TEST(DataFile, GarbageWithAValidHeaderOpensSafely)
{
    TempDir dir;
    std::mt19937 random(99);
    for (int round = 0; round < 20; ++round) {
        FileBuilder f;
        for (std::size_t i = 14; i < f.bytes.size(); ++i)
            f.bytes[i] = static_cast<char>(random());
        // Written after the random fill, which starts at 14 and so never touches bytes 8..9.
        f.word(8, round % 3);
        WriteAll(dir / "g.dat", f.bytes);
        Document doc;
        CollectingSink sink;
        ASSERT_TRUE(doc.OpenDataFile(dir / "g.dat", sink));
        EXPECT_GE(doc.Model.ChannelCount, 0);
        EXPECT_LE(doc.Model.ChannelCount, kMaxChannels);
        RadioImage image;
        BlockUsageMap map;
        EncodeModelToImage(doc.Model, image, map, sink);  // may refuse, must not fault
    }
}

TEST(DataFile, FailedSaveKeepsThePreviousFile)
{
    TempDir dir;
    Document doc;
    doc.BuildDefaultModel(2);
    CollectingSink sink;
    ASSERT_TRUE(doc.SaveDataFile(dir / "keep.dat", sink));
    const std::string before = ReadAll(dir / "keep.dat");
    doc.Model.Options.KeyBeep = 5;
    CollectingSink failed;
    {
        // Inside this scope the size limit is below kDataFileSize, so the write fails. The braces
        // end the limit before keep.dat is read back.
        test::FileSizeLimit full(1000);
        // With no path given, the save goes to CurrentFileName, which the earlier save set to
        // keep.dat.
        EXPECT_FALSE(doc.SaveDataFile(failed));
    }
    ASSERT_EQ(failed.messages.size(), 1u);
    // The message is "file error.\n", the path, ": " and the system's reason.
    EXPECT_EQ(failed.messages[0].english, "file error.\n" + (dir / "keep.dat").string() + ": File too large");
    EXPECT_EQ(failed.messages[0].chinese, "文件错误。\n" + (dir / "keep.dat").string() + ": File too large");
    EXPECT_EQ(ReadAll(dir / "keep.dat"), before);
    EXPECT_FALSE(doc.IsUntitled());
    EXPECT_TRUE(doc.IsModelModified());
    // A target in a missing folder also fails and leaves CurrentFileName at keep.dat.
    EXPECT_FALSE(doc.SaveDataFile(dir / "no-such-folder" / "x.dat", failed));
    EXPECT_EQ(doc.CurrentFileName, (dir / "keep.dat").string());
}

TEST(DataFile, SnapshotTracksChanges)
{
    TempDir dir;
    Document doc;
    doc.BuildDefaultModel(2);
    EXPECT_TRUE(doc.IsUntitled());
    EXPECT_FALSE(doc.IsModelModified());
    // Changing one channel name is enough to make the model differ from the snapshot.
    doc.Model.ChannelList[3].ChannelName = "X";
    EXPECT_TRUE(doc.IsModelModified());
    CollectingSink sink;
    ASSERT_TRUE(doc.SaveDataFile(dir / "s.dat", sink));
    EXPECT_FALSE(doc.IsModelModified());
    EXPECT_FALSE(doc.IsUntitled());
    // After this delete, the reloaded file below has 4 channels and FindChannel(1) gives -1.
    doc.Model.DeleteChannel(1);
    EXPECT_TRUE(doc.IsModelModified());

    // A save with fewer channels writes all 203 records; loading restores exactly the count.
    ASSERT_TRUE(doc.SaveDataFile(sink));
    EXPECT_EQ(ReadAll(dir / "s.dat").size(), kDataFileSize);
    Document other;
    ASSERT_TRUE(other.OpenDataFile(dir / "s.dat", sink));
    EXPECT_EQ(other.Model.ChannelCount, 4);
    EXPECT_EQ(other.Model.FindChannel(1), -1);
}

// A radio read replaces the model and resets the name to "new.dat". The model is then untitled but
// unmodified, and it holds every channel the rich model had.
TEST(DataFile, RadioReadBecomesAnUntitledModel)
{
    RadioImage image = test::Encode(test::RichModel(0));
    Document doc;
    doc.BuildDefaultModel(2);
    doc.CurrentFileName = "/somewhere/old.dat";
    CollectingSink sink;
    doc.AcceptRadioRead(0, image, sink);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(doc.Model.Band.BandPlanIndex, 0);
    EXPECT_EQ(doc.Model.Band.RxHigh[kVhf], 148);
    EXPECT_EQ(doc.CurrentFileName, "new.dat");
    EXPECT_TRUE(doc.IsUntitled());
    EXPECT_FALSE(doc.IsModelModified());
    EXPECT_EQ(doc.Model.ChannelCount, kMaxChannels);
}

TEST(DataFile, RadioReadRepairsWhatTheEncoderWouldRefuse)
{
    // A DCS index byte of 0xF0 in channel 1: the data must still go back to the radio.
    RadioImage image = test::Encode(test::RichModel(0));
    // A DCS byte out of range must be repaired on the read and reported once as
    // RepairedChannelsMessage({1}), so the model still encodes.
    image.set(15, 0xF0);
    Document doc;
    doc.BuildDefaultModel(2);
    CollectingSink sink;
    doc.AcceptRadioRead(0, image, sink);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0], RepairedChannelsMessage({1}));
    RadioImage again;
    BlockUsageMap map;
    EXPECT_TRUE(EncodeModelToImage(doc.Model, again, map, sink)) << sink.messages.back().english;
}

// 10000 random images, each accepted model required to encode again. A total above 40 channels per
// round shows the random images really reach the channel fields rather than being dropped.
TEST(DataFile, AnyRadioReadCanBeWrittenBack)
{
    std::mt19937_64 random(17);
    Document doc;
    doc.BuildDefaultModel(2);
    int channelsSeen = 0;
    for (int round = 0; round < 10000; ++round) {
        RadioImage image = test::RandomRadioImage(random);
        CollectingSink sink;
        // Cycles the first argument through 0, 1 and 2.
        doc.AcceptRadioRead(static_cast<int>(round % 3), image, sink);
        channelsSeen += doc.Model.ChannelCount;
        RadioImage encoded;
        BlockUsageMap map;
        CollectingSink refusal;
        ASSERT_TRUE(EncodeModelToImage(doc.Model, encoded, map, refusal))
            << "round " << round << ": " << refusal.messages.at(0).english;
    }
    EXPECT_GT(channelsSeen, 10000 * 40) << "the images reach the channel fields";
}
