/*
 * Translates the 2-tone block between its stored bytes and what the editor shows, and applies the
 * editor's rules for changing it. The header keeps the decode format's two tones and their
 * dividers as big-endian pairs, the four reference tones A..D as low-byte-first pairs, and one
 * byte each for list choices. ShowTwoToneHeader turns these bytes into a TwoToneHeaderView;
 * StoreTwoToneHeader writes back only what differs from the view first shown. Grid edits go
 * through TwoToneCellCommits, TwoToneNextCell and CommitTwoToneCell, which share the rule that
 * rows up to kFixedToneRows change only their names. RecheckSignalCodes points channels back at
 * codes in use after the lists change.
 */
#include "model/two_tone.h"
#include "model/text_util.h"

#include <algorithm>
#include <cmath>

namespace tq8615 {

// Indexed by the format byte. TonesOfFormat reads the tone letters back out of these names, so
// each name must keep the shape "X-Y" or "Long X" with capitals A..D.
const std::array<const char*, kTwoToneFormats> kTwoToneFormatNames = {
    "A-B", "A-C", "A-D", "B-A", "B-C", "B-D", "C-A", "C-B", "C-D", "D-A", "D-B", "D-C", "Long A", "Long B", "Long C"};

namespace {

// Byte offsets within the 24-byte header. The format's tones sit at 0 and 2 and their dividers at
// 5 and 7, each two bytes big-endian. The four reference tones take two bytes each from 12, and
// the three tone times take one byte each from 20.
constexpr std::size_t kFirstToneAt = 0, kSecondToneAt = 2, kFirstDividerAt = 5, kSecondDividerAt = 7,
                      kFormatAt = 4, kAutoResetAt = 9, kResponseAt = 10, kSideToneAt = 11, kToneBoxesAt = 12,
                      kToneTimesAt = 20, kIntervalAt = 23;
// A tone-time byte is its list position plus this base: position 0 is stored as 5, and position 5
// (1.0 s) as 10.
constexpr int kToneTimeBase = 5;  // the list's 0.5 s is stored as 5

// Entry bytes after the flag.
constexpr std::size_t kEntryFirstDivider = 0, kEntrySecondDivider = 2, kEntryFirstTone = 4, kEntrySecondTone = 6;

// Rounds to the nearest tenth of a hertz: both 321.66 and 321.74 give 3217. An edit smaller than
// 0.05 Hz therefore counts as no change.
int Tenths(double hz) { return static_cast<int>(std::lround(hz * 10.0)); }

// Writes the high byte first: 3217 (0x0C91) becomes 0x0C, 0x91. Only the low 16 bits of value are
// kept.
template <std::size_t N>
void PutBigEndian(std::array<uint8_t, N>& bytes, std::size_t at, int value)
{
    bytes[at] = static_cast<uint8_t>((value >> 8) & 0xFF);
    bytes[at + 1] = static_cast<uint8_t>(value & 0xFF);
}

template <std::size_t N>
int BigEndian(const std::array<uint8_t, N>& bytes, std::size_t at)
{
    return bytes[at] << 8 | bytes[at + 1];
}

// Returns value when it is a valid position in a list of count items, else 0, the list's first
// item. Negative results of byte minus base also land on 0.
int InList(int value, int count) { return value >= 0 && value < count ? value : 0; }

// The empty state of a list code: flag 1, every divider and tone byte 0, and no name.
void EmptyEntry(TwoToneEntry& entry)
{
    entry.Flag = 1;
    entry.Tones.fill(0);
    entry.Name = "";
}

}  // namespace

void ResetTwoToneDefaults(TwoToneBlock& block)
{
    // 321.7 Hz and 928.1 Hz, format "A-B"; tones A..D 321.7, 928.1, 626.5, 2043.8 Hz.
    block.Header = {12, 145, 36, 65, 0, 58, 72, 20, 52, 0, 0, 0,
                    0x91, 0x0C, 0x41, 0x24, 0x79, 0x18, 0xD6, 0x4F, 5, 5, 10, 0};
    for (auto& entry : block.Entries)
        entry = {1, {}, std::string_view("")};
    // After a reset, only code 1 is in use; every other entry is left empty with flag 1.
    block.Entries[0] = {0, {58, 72, 20, 52, 12, 145, 36, 65}, std::string_view("")};
}

double ClampTwoTone(double hz) { return std::clamp(hz, kLowestTwoTone, kHighestTwoTone); }

// Truncates toward zero: 600000 / 1000.0 gives 600, and 4800000 / 321.7 (14920.7) gives 14920.
// Callers in this file pass clamped tones, so hz is at least 288.
int ToneDivider(int dividend, double hz) { return static_cast<int>(dividend / hz); }

FormatTones TonesOfFormat(int format)
{
    // An out-of-range format falls back to "A-B". A letter maps to a box number by its distance
    // from 'A', so "B-D" gives {1, 3} and "Long C" gives {2, -1}.
    const std::string_view name = kTwoToneFormatNames[static_cast<std::size_t>(InList(format, kTwoToneFormats))];
    const auto box = [](char letter) { return letter - 'A'; };
    if (name.starts_with("Long "))
        return {box(name.back()), -1};
    return {box(name.front()), box(name.back())};
}

TwoToneHeaderView ShowTwoToneHeader(const std::array<uint8_t, 24>& h)
{
    TwoToneHeaderView v;
    v.format = InList(h[kFormatAt], kTwoToneFormats);
    for (std::size_t k = 0; k < kToneBoxes; ++k)
        v.tones[k] = (h[kToneBoxesAt + 2 * k] | h[kToneBoxesAt + 2 * k + 1] << 8) / 10.0;
    v.autoResetTime = InList(h[kAutoResetAt], kAutoResetTimes);
    v.decodeResponse = InList(h[kResponseAt], 3);
    // Any nonzero byte shows as on.
    v.sideTone = h[kSideToneAt] != 0;
    for (std::size_t k = 0; k < v.toneTimes.size(); ++k)
        v.toneTimes[k] = InList(h[kToneTimesAt + k] - kToneTimeBase, kToneTimes);
    v.interval = InList(h[kIntervalAt], kIntervals);
    return v;
}

// Compares the edited view with loaded field by field, so bytes the user did not touch keep their
// stored values, even values outside a list's range.
void StoreTwoToneHeader(const TwoToneHeaderView& v, const TwoToneHeaderView& loaded, std::array<uint8_t, 24>& h)
{
    // A tone counts as changed only when its tenths differ. Box -1, the missing second tone of a
    // long-tone format, never counts as changed.
    const auto toneChanged = [&](int box) {
        const auto k = static_cast<std::size_t>(box);
        return box >= 0 && Tenths(v.tones[k]) != Tenths(loaded.tones[k]);
    };
    const FormatTones tones = TonesOfFormat(v.format);
    // If the format or either of its tones changed, the format byte and both big-endian tone and
    // divider pairs are rewritten from the current boxes. For example, "Long C" writes box C's
    // tone and divider and zeros the second pair.
    if (v.format != loaded.format || toneChanged(tones.first) || toneChanged(tones.second)) {
        h[kFormatAt] = static_cast<uint8_t>(InList(v.format, kTwoToneFormats));
        const double first = ClampTwoTone(v.tones[static_cast<std::size_t>(tones.first)]);
        PutBigEndian(h, kFirstToneAt, Tenths(first));
        PutBigEndian(h, kFirstDividerAt, ToneDivider(kHeaderDividend, first));
        if (tones.second >= 0) {
            const double second = ClampTwoTone(v.tones[static_cast<std::size_t>(tones.second)]);
            PutBigEndian(h, kSecondToneAt, Tenths(second));
            PutBigEndian(h, kSecondDividerAt, ToneDivider(kHeaderDividend, second));
        } else {
            PutBigEndian(h, kSecondToneAt, 0);
            PutBigEndian(h, kSecondDividerAt, 0);
        }
    }
    // Then stores each reference box whose tenths changed, low byte first to match how
    // ShowTwoToneHeader reads it.
    for (std::size_t k = 0; k < kToneBoxes; ++k) {
        if (!toneChanged(static_cast<int>(k)))
            continue;
        const int tenths = Tenths(ClampTwoTone(v.tones[k]));
        h[kToneBoxesAt + 2 * k] = static_cast<uint8_t>(tenths & 0xFF);
        h[kToneBoxesAt + 2 * k + 1] = static_cast<uint8_t>((tenths >> 8) & 0xFF);
    }
    // Writes a list byte only when the view's position differs from loaded. An out-of-range
    // position is stored as 0 plus base. For example, tone time 95 becomes byte 100.
    const auto store = [&h](std::size_t at, int value, int loadedValue, int items, int base = 0) {
        if (value != loadedValue)
            h[at] = static_cast<uint8_t>(InList(value, items) + base);
    };
    store(kAutoResetAt, v.autoResetTime, loaded.autoResetTime, kAutoResetTimes);
    store(kResponseAt, v.decodeResponse, loaded.decodeResponse, 3);
    // Side tone is compared as 0 or 1, so a stored nonzero byte other than 1 is replaced only when
    // the user toggles the setting.
    store(kSideToneAt, v.sideTone ? 1 : 0, loaded.sideTone ? 1 : 0, 2);
    for (std::size_t k = 0; k < v.toneTimes.size(); ++k)
        store(kToneTimesAt + k, v.toneTimes[k], loaded.toneTimes[k], kToneTimes, kToneTimeBase);
    store(kIntervalAt, v.interval, loaded.interval, kIntervals);
}

std::string PlainToneText(double hz)
{
    // Rounds to tenths first, so whole hertz print with no decimal: 288.0 gives "288" and 321.7
    // gives "321.7".
    const int tenths = Tenths(hz);
    return tenths % 10 == 0 ? std::to_string(tenths / 10) : FormatFixed(tenths / 10.0, 1, 1);
}

double LeftToneBoxValue(std::string_view text)
{
    // Text that is not a number also becomes 0, and is then clamped to 288.
    return ClampTwoTone(text.empty() ? 0.0 : ParseNumber(text).value_or(0.0));
}

std::array<std::string, 3> TwoToneRowTexts(const TwoToneEntry& e)
{
    // An entry with a nonzero flag or a zero first tone shows as an empty row. A zero second tone
    // shows as a blank cell.
    const int first = BigEndian(e.Tones, kEntryFirstTone);
    if (e.Flag != 0 || first == 0)
        return {};
    const int second = BigEndian(e.Tones, kEntrySecondTone);
    return {FormatFixed(first / 10.0, 1, 1), second != 0 ? FormatFixed(second / 10.0, 1, 1) : std::string(),
            e.Name.trimmed()};
}

bool TwoToneCellCommits(int row, int column)
{
    // Rows 1..20 commit only their name column, and rows 21..32 commit all three columns. Anything
    // outside the grid commits nothing.
    return row >= 1 && row <= kTwoToneEntries && column >= kFirstToneColumn && column <= kNameColumn
           && (row > kFixedToneRows || column == kNameColumn);
}

TwoToneCell TwoToneNextCell(int row, int column, bool emptyFirstTone)
{
    // For example, row 5's first tone leads to {5, 2}; that cell does not commit, so it becomes
    // the name, {5, 3}. Row 32's name wraps through 32 % 32 + 1 to {1, 1}, which also becomes {1,
    // 3}. Row 25 with an empty first tone goes to {26, 1}.
    TwoToneCell next{row, column + 1};
    if (column == kNameColumn || (column == kFirstToneColumn && emptyFirstTone))
        next = {row % kTwoToneEntries + 1, kFirstToneColumn};
    if (!TwoToneCellCommits(next.row, next.column))
        next.column = kNameColumn;
    return next;
}

void CommitTwoToneCell(TwoToneBlock& block, int row, int column, std::string_view text)
{
    if (!TwoToneCellCommits(row, column))
        return;
    TwoToneEntry& e = block.Entries[static_cast<std::size_t>(row - 1)];
    if (column == kNameColumn) {
        e.Name = TrimmedText(text);
        return;
    }
    const bool first = column == kFirstToneColumn;
    // If the second tone's text does not parse, only its divider and tone are zeroed, so the entry
    // keeps its first tone.
    const std::optional<double> typed = ParseNumber(text);
    if (!typed) {
        if (first) {
            EmptyEntry(e);
        } else {
            PutBigEndian(e.Tones, kEntrySecondDivider, 0);
            PutBigEndian(e.Tones, kEntrySecondTone, 0);
        }
        return;
    }
    const double hz = ClampTwoTone(*typed);
    // Only the first tone sets the in-use flag. For example, typing 1000 there stores flag 0,
    // divider 600 and tone 10000 as big-endian pairs.
    if (first)
        e.Flag = 0;
    PutBigEndian(e.Tones, first ? kEntryFirstDivider : kEntrySecondDivider, ToneDivider(kCodeDividend, hz));
    PutBigEndian(e.Tones, first ? kEntryFirstTone : kEntrySecondTone, Tenths(hz));
}

namespace {

template <typename InUse>
int16_t CodeInUse(int16_t current, int count, InUse inUse)
{
    // Keeps current when it lies in 0..count-1 and is in use; otherwise scans from 0 for the first
    // code in use, returning 0 when there is none.
    if (current >= 0 && current < count && inUse(current))
        return current;
    for (int i = 0; i < count; ++i)
        if (inUse(i))
            return static_cast<int16_t>(i);
    return 0;
}

}  // namespace

void RecheckSignalCodes(ChannelTable& channels, const TwoToneBlock& twoTone, const FiveToneSettings& fiveTone)
{
    // An entry counts as in use when its flag is 0 or its IsEmpty is 0. Channels with any other
    // OptSigType keep both index fields unchanged.
    const auto twoToneInUse = [&](int i) { return twoTone.Entries[static_cast<std::size_t>(i)].Flag == 0; };
    const auto fiveToneInUse = [&](int i) { return fiveTone.CallList[static_cast<std::size_t>(i)].IsEmpty == 0; };
    for (int i = 0; i < channels.ChannelCount; ++i) {
        ChannelRecord& r = channels.ChannelList[static_cast<std::size_t>(i)];
        if (r.OptSigType == kOptSigTwoTone)
            r.TwoToneIndex = CodeInUse(r.TwoToneIndex, kTwoToneEntries, twoToneInUse);
        else if (r.OptSigType == kOptSigFiveTone)
            r.FiveToneIndex = CodeInUse(r.FiveToneIndex, kFiveToneListSize, fiveToneInUse);
    }
}

}  // namespace tq8615
