// What the DTMF and communication book editors show and store, and the book files.
#include <gtest/gtest.h>

#include <fstream>

#include "files/book_file.h"
#include "model/commu_book_edit.h"
#include "model/dtmf_edit.h"
#include "model/editing_model.h"
#include "model/typed_chars.h"
#include "support/fixtures.h"

using namespace tq8615;

namespace {

// Starts each test from the defaults that ResetCommuBookDefaults gives, rather than a
// value-initialised book.
CommuBook FreshBook()
{
    CommuBook book;
    ResetCommuBookDefaults(book);
    return book;
}

// Binary mode writes exactly bytes.size() bytes with no newline translation; the stream is closed
// when it goes out of scope.
void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

TEST(DtmfEdit, DigitTexts)
{
    // '*' is stored as 'E' and '#' as 'F', with other digits unchanged; DtmfDisplayText maps them
    // back.
    EXPECT_EQ(DtmfDigitText("12*#AD"), "12EFAD");
    EXPECT_EQ(DtmfDisplayText("12EFAD"), "12*#AD");
}

// Typed 12*# is stored as 12EF with 4 digits, reaches the radio so and is shown back.
TEST(DtmfEdit, CodeRoundTrip)
{
    // SaveDtmfToModel gets both the edited form and the form as shown, so it can tell which
    // controls changed.
    DtmfSettings s = test::DefaultDtmf();
    const DtmfForm shown = ShowDtmfFromModel(s);
    DtmfForm form = shown;
    form.codes[0] = "12*#";
    form.codes[kDtmfKillBox] = "A1";
    SaveDtmfToModel(form, shown, s);
    EXPECT_EQ(s.DtmfCodes[0].Digits.trimmed(), "12EF");
    EXPECT_EQ(s.DtmfCodes[0].DigitCount, 4);
    EXPECT_EQ(s.KillCode.Digits.trimmed(), "A1");
    RadioImage image;
    BlockUsageMap map;
    EncodeDtmf(s, image, map);
    // Stored digits become values 1, 2, 0x0E, 0x0F, followed by the 0xFF end byte.
    EXPECT_EQ(test::Slice(image, 6544, 5), (std::vector<uint8_t>{1, 2, 0x0E, 0x0F, 0xFF}));
    EXPECT_EQ(ShowDtmfFromModel(s).codes[0], "12*#");
    // Only as many digits as counted are shown.
    s.DtmfCodes[1] = {std::string_view("1234"), 2};
    EXPECT_EQ(ShowDtmfFromModel(s).codes[1], "12");
}

// The defaults show as the lists hold them, and saving the form unchanged keeps them.
TEST(DtmfEdit, DefaultsRoundTrip)
{
    // Each form field is an index into its control's list; the trailing comments give the list
    // text shown at that index.
    DtmfSettings s = test::DefaultDtmf();
    const DtmfForm form = ShowDtmfFromModel(s);
    EXPECT_EQ(form.ownId, "000");
    EXPECT_EQ(form.separator, 4);       // "*"
    EXPECT_EQ(form.groupCode, 1);       // A
    EXPECT_EQ(form.preSendDelay, 19);   // "200"
    EXPECT_EQ(form.pauseTime, 6);       // "10"
    DtmfSettings saved = test::DefaultDtmf();
    SaveDtmfToModel(form, form, saved);
    EXPECT_EQ(saved, s);
}

// What no control can show is kept while its control is untouched; a changed control next to
// it stores only itself.
TEST(DtmfEdit, UntouchedValuesKept)
{
    // These values lie outside what the controls offer: PauseTime 189, SideTone 116, PreSendDelay
    // 0, and a digit count of 2 for 4 stored digits. A save with form equal to shown must keep
    // them all.
    DtmfSettings s = test::DefaultDtmf();
    s.PauseTime = 189;
    s.SideTone = 116;
    s.PreSendDelay = 0;
    s.DtmfCodes[2] = {std::string_view("1234"), 2};
    const DtmfSettings loaded = s;
    const DtmfForm shown = ShowDtmfFromModel(s);
    DtmfSettings saved = s;
    SaveDtmfToModel(shown, shown, saved);
    EXPECT_EQ(saved, loaded);
    DtmfForm form = shown;
    form.resetTime = 7;
    // Only resetTime changed, so only ResetTime differs from the loaded settings.
    SaveDtmfToModel(form, shown, saved);
    DtmfSettings expected = loaded;
    expected.ResetTime = 7;
    EXPECT_EQ(saved, expected);
}

TEST(DtmfEdit, LoadingRepairs)
{
    // ShowDtmfFromModel takes s by reference and corrects some fields in place. DtmfIdLength and
    // SeparatorCode are checked changed below; the other bad values are only checked to show as
    // index 0 or false.
    DtmfSettings s = test::DefaultDtmf();
    s.AniSetting = 2;
    s.SendTime = 5;
    s.PttIdSetting = 4;
    s.DtmfIdLength = 7;
    s.DtmfId = "12x";
    s.SeparatorCode = 9;
    s.GroupCode = 255;
    s.DecodeResponse = 3;
    s.FirstDigitDelay = 251;
    s.PreSendDelay = 0;
    s.PauseTime = 4;
    s.SideTone = 2;
    const DtmfForm form = ShowDtmfFromModel(s);
    EXPECT_EQ(form.ani, 0);
    EXPECT_EQ(form.sendTime, 0);
    EXPECT_EQ(form.pttId, 0);
    EXPECT_EQ(form.ownId, "000");
    EXPECT_EQ(s.DtmfIdLength, 3);
    // The five raw bytes are "000", a NUL and a space.
    EXPECT_EQ(s.DtmfId.raw(), std::string_view("000\0 ", 5));
    EXPECT_EQ(form.separator, 4);
    // SeparatorCode 14 shows as index 4, and ListsStoreTheirValues stores index 5 as 15.
    EXPECT_EQ(s.SeparatorCode, 14);
    EXPECT_EQ(form.groupCode, 0);
    EXPECT_EQ(form.decodeResponse, 0);
    EXPECT_EQ(form.firstDigitDelay, 0);
    EXPECT_EQ(form.preSendDelay, 0);
    EXPECT_EQ(form.pauseTime, 0);
    EXPECT_FALSE(form.sideTone);

    // A numeric identity is cut to its length, a short one filled with "0".
    s.DtmfIdLength = 4;
    s.DtmfId = "12345";
    EXPECT_EQ(ShowDtmfFromModel(s).ownId, "1234");
    s.DtmfId = "12";
    EXPECT_EQ(ShowDtmfFromModel(s).ownId, "1200");
}

TEST(DtmfEdit, ListsStoreTheirValues)
{
    // Index-to-value examples: group index 0 is stored as 255, separator 5 as 15, pre-send index
    // 249 as 250 and pause index 71 as 75. Reset time and first-digit delay keep 250, and showing
    // the result gives the same form back.
    DtmfSettings s = test::DefaultDtmf();
    const DtmfForm shown = ShowDtmfFromModel(s);
    DtmfForm form = shown;
    form.groupCode = 0;
    form.separator = 5;
    form.preSendDelay = 249;  // "2500"
    form.resetTime = 250;     // "25.0"
    form.pauseTime = 71;      // "75"
    form.firstDigitDelay = 250;
    form.sideTone = true;
    SaveDtmfToModel(form, shown, s);
    EXPECT_EQ(s.GroupCode, 255);
    EXPECT_EQ(s.SeparatorCode, 15);
    EXPECT_EQ(s.PreSendDelay, 250);
    EXPECT_EQ(s.ResetTime, 250);
    EXPECT_EQ(s.PauseTime, 75);
    EXPECT_EQ(s.FirstDigitDelay, 250);
    EXPECT_EQ(s.SideTone, 1);
    EXPECT_EQ(ShowDtmfFromModel(s), form);
}

TEST(DtmfEdit, OwnIdentityPadding)
{
    struct Case {
        const char* typed;
        const char* stored;
    };
    // An identity shorter than three digits is filled with '0' to three; a longer one is kept
    // whole. DtmfIdLength follows the stored length.
    for (const Case& c : {Case{"12", "120"}, Case{"", "000"}, Case{"1234", "1234"}, Case{"12345", "12345"}}) {
        DtmfSettings s = test::DefaultDtmf();
        const DtmfForm shown = ShowDtmfFromModel(s);
        DtmfForm form = shown;
        form.ownId = c.typed;
        SaveDtmfToModel(form, shown, s);
        EXPECT_EQ(s.DtmfId.trimmed(), c.stored) << c.typed;
        EXPECT_EQ(s.DtmfIdLength, static_cast<int16_t>(std::string(c.stored).size())) << c.typed;
    }
    // The radio keeps the first three digits of a longer identity.
    DtmfSettings s = test::DefaultDtmf();
    // Five raw bytes: "1234" and a NUL.
    s.DtmfId = std::string_view("1234\0", 5);
    RadioImage image;
    BlockUsageMap map;
    EncodeDtmf(s, image, map);
    EXPECT_EQ(test::Slice(image, 6870, 3), (std::vector<uint8_t>{1, 2, 3}));
}

TEST(DtmfEdit, AniComposition)
{
    // The first part is filled with '0' to three characters, then come the separator and the own
    // identity. SeparatorChar(0) is 'A' and SeparatorChar(4) is '*'.
    EXPECT_EQ(ComposeAni("7", SeparatorChar(4), "456"), "700*456");
    EXPECT_EQ(ComposeAni("", SeparatorChar(0), "123"), "000A123");
    EXPECT_EQ(SeparatorChar(5), '#');

    struct Case {
        const char* code;
        const char* afterSeparator;  // separator changed to "#", own identity 456
        const char* afterOwnId;      // separator "*", own identity changed to 789
    };
    // Each code is checked under two rewrites, a new separator '#' and a new own identity 789.
    // Codes with no separator and "12*#" come through both unchanged.
    const Case cases[] = {
        {"700*456", "700#456", "700*789"},
        {"700*123", "700*123", "700*789"},  // another identity: the separator stays
        {"*456", "#456", "*789"},
        {"7001456", "7001456", "7001456"},  // no separator in it
        {"12*#", "12*#", "12*#"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithNewSeparator(c.code, '#', "456"), c.afterSeparator) << c.code;
        EXPECT_EQ(WithNewOwnId(c.code, '*', "789"), c.afterOwnId) << c.code;
    }
}

TEST(DtmfEdit, RemoteCodesClash)
{
    // Codes clash only when they are equal and not empty.
    EXPECT_TRUE(RemoteCodesClash("123", "123"));
    EXPECT_FALSE(RemoteCodesClash("123", "124"));
    EXPECT_FALSE(RemoteCodesClash("", ""));
    EXPECT_FALSE(RemoteCodesClash("123", ""));
}

TEST(CommuBookEdit, CellCommits)
{
    struct Case {
        int column;
        const char* typed;
        // Raw bytes, NULs included, which is why the fields are sv literals: a char pointer would
        // stop at the first NUL.
        std::string_view callId;  // the stored field, as its bytes
        std::string_view name;
        const char* shown;
    };
    using namespace std::string_view_literals;
    // Column 1 is the 5-byte call id and column 2 the 7-byte name. A shorter text is followed by a
    // NUL, and trailing spaces in "AB  " are dropped.
    const Case cases[] = {
        {1, "123", "123\0 "sv, "\0      "sv, "123"},
        {1, "12345", "12345"sv, "\0      "sv, "12345"},
        {1, "", "\0\0   "sv, "\0      "sv, ""},
        {2, "ABC", "\0    "sv, "ABC\0   "sv, "ABC"},
        {2, "ABCDEFG", "\0    "sv, "ABCDEFG"sv, "ABCDEFG"},
        {2, "AB  ", "\0    "sv, "AB\0    "sv, "AB"},
    };
    for (const Case& c : cases) {
        CommuBookEntry entry = FreshBook()[0];
        // The commit returns the text the cell then shows, which must equal BookCellText for the
        // same column.
        EXPECT_EQ(CommitBookEdit(entry, c.column, c.typed), c.shown) << c.typed;
        EXPECT_EQ(entry.CallId.raw(), c.callId) << c.typed;
        EXPECT_EQ(entry.Name.raw(), c.name) << c.typed;
        EXPECT_EQ(BookCellText(entry, c.column), c.shown) << c.typed;
    }
}

// An identity of 123 reaches the radio as 49 50 51 0 0.
TEST(CommuBookEdit, ShortIdentityInImage)
{
    // The model keeps the default bytes after the NUL ("ABC\0   "), but the image is zero-filled
    // after the text.
    EditingModel model;
    ResetCommuBookDefaults(model.Book);
    CommitBookEdit(model.Book[0], kBookCallIdColumn, "123");
    CommitBookEdit(model.Book[0], kBookNameColumn, "ABC");
    const RadioImage image = test::Encode(model);
    EXPECT_EQ(test::Slice(image, 10464, 5), (std::vector<uint8_t>{49, 50, 51, 0, 0}));
    EXPECT_EQ(test::Slice(image, 11488, 7), (std::vector<uint8_t>{'A', 'B', 'C', 0, 0, 0, 0}));
}

// Each entry is 14 bytes: a little-endian entry number (0x0102 gives 2, 1), a 5-byte call id and a
// 7-byte name. So entry 1 starts at byte 14, and BookFromFileBytes reverses this exactly.
TEST(CommuBookFile, Layout)
{
    CommuBook book = FreshBook();
    CommitBookEdit(book[1], kBookCallIdColumn, "123");
    CommitBookEdit(book[1], kBookNameColumn, "AB");
    book[1].EntryNumber = 0x0102;
    const BookFileBytes bytes = BookToFileBytes(book);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 14, bytes.begin() + 28),
              (std::vector<uint8_t>{2, 1, '1', '2', '3', 0, ' ', 'A', 'B', 0, ' ', ' ', ' ', ' '}));
    EXPECT_EQ(BookFromFileBytes({bytes.begin(), bytes.end()}), book);
}

TEST(CommuBookFile, ExportThenImport)
{
    test::TempDir dir;
    CommuBook book = FreshBook();
    CommitBookEdit(book[5], kBookCallIdColumn, "54321");
    CommitBookEdit(book[5], kBookNameColumn, "JOE");
    std::string reason;
    ASSERT_TRUE(SaveBookFile(dir / "book.bin", book, reason)) << reason;
    EXPECT_EQ(std::filesystem::file_size(dir / "book.bin"), kBookFileSize);
    // Loading into a zeroed book shows every field comes from the file rather than being left
    // over.
    CommuBook back{};
    ASSERT_TRUE(LoadBookFile(dir / "book.bin", back, reason)) << reason;
    EXPECT_EQ(back, book);
}

TEST(CommuBookFile, ShortLongAndMissingFiles)
{
    test::TempDir dir;
    // A short file: the rest is zero bytes.
    WriteBytes(dir / "short.bin", {7, 0, '9'});
    CommuBook book = FreshBook();
    std::string reason;
    ASSERT_TRUE(LoadBookFile(dir / "short.bin", book, reason));
    EXPECT_EQ(book[0].EntryNumber, 7);
    EXPECT_EQ(book[0].CallId.raw(), std::string_view("9\0\0\0\0", 5));
    EXPECT_EQ(book[127].EntryNumber, 0);

    // Longer files, missing files and folders are refused and change nothing.
    WriteBytes(dir / "long.bin", std::vector<uint8_t>(kBookFileSize + 1, '1'));
    const CommuBook before = FreshBook();
    // A longer file, a missing path and a directory must each give a reason and leave the book
    // unchanged. The book is reset each time so one failure cannot hide another.
    for (const auto& path : {dir / "long.bin", dir / "missing.bin", dir.path()}) {
        book = before;
        reason.clear();
        EXPECT_FALSE(LoadBookFile(path, book, reason)) << path;
        EXPECT_FALSE(reason.empty()) << path;
        EXPECT_EQ(book, before) << path;
    }

    // A save that cannot be written leaves no file behind.
    EXPECT_FALSE(SaveBookFile(dir / "no-folder" / "book.bin", before, reason));
    EXPECT_FALSE(std::filesystem::exists(dir / "no-folder"));
}

TEST(DtmfEdit, TypedCharacters)
{
    struct Case {
        CharSet set;
        char typed;
        char shown;
    };
    const Case cases[] = {
        {CharSet::DtmfDigit, 'a', 'A'}, {CharSet::DtmfDigit, 'd', 'D'}, {CharSet::DtmfDigit, 'e', '\0'},
        {CharSet::DtmfDigit, '*', '*'}, {CharSet::DtmfDigit, '#', '#'}, {CharSet::DtmfDigit, '9', '9'},
        {CharSet::BookName, 'z', 'Z'},  {CharSet::BookName, ' ', ' '},  {CharSet::BookName, '\\', '\0'},
        {CharSet::BookName, '~', '\0'}, {CharSet::BookName, '-', '\0'}, {CharSet::BookName, '0', '0'},
    };
    // AcceptTyped returns the character to insert, upper-cased where letters are allowed, or '\0'
    // to drop it. DTMF keys take A-D, digits, '*' and '#'; book names take upper-cased letters,
    // digits and space but not '\\', '~' or '-'.
    for (const Case& c : cases)
        EXPECT_EQ(AcceptTyped(c.set, c.typed), c.shown) << c.typed;
}
