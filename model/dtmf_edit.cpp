/*
 * Translates between the stored DTMF settings and the editor's control values, and holds the text
 * rules for the codes typed into it. ShowDtmfFromModel first repairs, in the working copy, the
 * values the lists cannot show, then fills a DtmfForm. The window keeps that form as `shown`, and
 * SaveDtmfToModel writes back only the controls whose value differs from it, so untouched values
 * keep their stored bytes. Code texts pass through DtmfDisplayText on the way out and
 * DtmfDigitText on the way in. The ANI helpers compose codes from called identity, separator and
 * own identity, and rewrite them when the separator or own identity changes.
 */
#include "model/dtmf_edit.h"

#include "model/dtmf_fields.h"
#include "model/text_util.h"

#include <algorithm>

namespace tq8615 {

namespace {

constexpr int kFirstSeparator = 10;  // A
constexpr int kDefaultSeparator = 14;  // "*"
constexpr int kMinIdLength = 3;
constexpr std::string_view kSeparators = "ABCD*#";

// Maps two characters in one pass over a copy, testing `from1` first: Replaced("1*#", '*', 'E',
// '#', 'F') gives "1EF".
std::string Replaced(std::string_view text, char from1, char to1, char from2, char to2)
{
    std::string out(text);
    for (char& c : out)
        c = c == from1 ? to1 : c == from2 ? to2 : c;
    return out;
}

// A list index for a stored value, item 0 when the list has none for it.
int IndexOf(int value, int first, int last, int firstIndex)
{
    // Values in first..last map in order from firstIndex. For the pause, 5..75 with firstIndex 1
    // gives items 1..71, and a stored 0 or 189 gives item 0, the off item.
    return value >= first && value <= last ? value - first + firstIndex : 0;
}

int16_t Narrow(int value) { return static_cast<int16_t>(value); }

template <std::size_t N>
std::string Shown(const DtmfCode<N>& code)
{
    // Only the first DigitCount characters of the trimmed digits count, and a negative count shows
    // nothing; digits "12E4" with a count of 3 show as "12*".
    return DtmfDisplayText(code.Digits.trimmed().substr(0, static_cast<std::size_t>(std::max<int>(code.DigitCount, 0))));
}

// A code the user left as it was shown keeps its stored bytes, so that OK without changes
// leaves the data unmodified.
template <std::size_t N>
void Store(const std::string& typed, DtmfCode<N>& code)
{
    // Both checks are needed because Shown cuts the text. A count of -1 shows "", and a typed ""
    // then still stores a count of 0.
    if (typed == Shown(code) && code.DigitCount == static_cast<int>(typed.size()))
        return;
    code.DigitCount = Narrow(static_cast<int>(typed.size()));
    code.Digits = DtmfDigitText(typed);
}

// The boxes in the order of the form: M1..M16, begin, end, then kill and stun apart.
template <typename Visit>
void ForEachLongCode(DtmfSettings& s, Visit visit)
{
    // The visitor gets a box number and a code of whichever DtmfCode type the field has, so
    // callers pass a generic lambda; each caller handles kill and stun itself afterward.
    for (int n = 0; n < kDtmfCodeCount; ++n)
        visit(n, s.DtmfCodes[static_cast<std::size_t>(n)]);
    visit(kDtmfBeginBox, s.DtmfPttIdBegin);
    visit(kDtmfEndBox, s.DtmfPttIdEnd);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string DtmfDigitText(std::string_view shown) { return Replaced(shown, '*', 'E', '#', 'F'); }

std::string DtmfDisplayText(std::string_view stored) { return Replaced(stored, 'E', '*', 'F', '#'); }

std::string PaddedOwnId(std::string_view typed)
{
    std::string id = TrimmedText(typed);
    // Lengths outside 3..kDtmfIdMaxLength fall back to 3, and resize pads with '0' or cuts: "12"
    // gives "120", "123456" gives "123".
    const std::size_t length =
        id.size() >= kMinIdLength && id.size() <= kDtmfIdMaxLength ? id.size() : kMinIdLength;
    id.resize(length, '0');
    return id;
}

DtmfForm ShowDtmfFromModel(DtmfSettings& s)
{
    DtmfForm f;
    // Out-of-range values are repaired in the working copy before the form is filled, so both
    // agree; a negative value stays stored and shows as item 0.
    if (s.AniSetting > 1)
        s.AniSetting = 0;
    if (s.SendTime > 4)
        s.SendTime = 0;
    if (s.PttIdSetting > 3)
        s.PttIdSetting = 0;
    f.ani = std::max<int>(s.AniSetting, 0);
    f.sendTime = std::max<int>(s.SendTime, 0);
    f.pttId = std::max<int>(s.PttIdSetting, 0);

    if (s.DtmfIdLength < kMinIdLength || s.DtmfIdLength > kDtmfIdMaxLength)
        s.DtmfIdLength = kMinIdLength;
    const auto length = static_cast<std::size_t>(s.DtmfIdLength);
    std::string id = s.DtmfId.trimmed();
    // An identity holding any non-digit is dropped and becomes all zeros. With a stored length of
    // 4, "12" becomes "1200", which is kept with a trailing NUL.
    id = IsDecimalDigits(id) ? id.substr(0, length) : std::string();
    id.resize(length, '0');
    s.DtmfId = id + '\0';
    f.ownId = id;

    if (s.SeparatorCode < kFirstSeparator || s.SeparatorCode > 15)
        s.SeparatorCode = kDefaultSeparator;
    // Stored codes 10..15 become indexes 0..5; any other code is first set to 14, so it shows as
    // index 4.
    f.separator = s.SeparatorCode - kFirstSeparator;
    // The list starts with "off"; any code it cannot show is taken as off.
    if (s.GroupCode < kFirstSeparator || s.GroupCode > 15)
        s.GroupCode = kDtmfGroupCodeOff;
    // Codes 10..15 show as items 1..6; the off value 255 lies outside that range and so shows as
    // item 0.
    f.groupCode = IndexOf(s.GroupCode, kFirstSeparator, 15, 1);

    ForEachLongCode(s, [&f](int box, const auto& code) { f.codes[static_cast<std::size_t>(box)] = Shown(code); });
    f.codes[kDtmfKillBox] = Shown(s.KillCode);
    f.codes[kDtmfStunBox] = Shown(s.StunCode);

    if (s.DecodeResponse > 2 || s.DecodeResponse < 0)
        s.DecodeResponse = 0;
    if (s.FirstDigitDelay > 250 || s.FirstDigitDelay < 0)
        s.FirstDigitDelay = 0;
    f.decodeResponse = s.DecodeResponse;
    f.firstDigitDelay = s.FirstDigitDelay;
    // The pre-send and post-send lists start at stored value 1, so item 0 stands both for 1 and
    // for any out-of-range value; the reset list starts at 0.
    f.preSendDelay = IndexOf(s.PreSendDelay, 1, kDtmfTimeItems - 1, 0);
    f.resetTime = IndexOf(s.ResetTime, 0, kDtmfTimeItems - 1, 0);
    f.postSendDelay = IndexOf(s.PostSendDelay, 1, kDtmfTimeItems - 1, 0);
    f.pauseTime = IndexOf(s.PauseTime, kDtmfPauseFirst, kDtmfPauseLast, 1);
    f.sideTone = s.SideTone == 1;
    return f;
}

void SaveDtmfToModel(const DtmfForm& f, const DtmfForm& shown, DtmfSettings& s)
{
    // `stored` turns the list index back into the stored value, for example pause item 1 into 5
    // and group item 1 into 10.
    const auto store = [](auto& field, int value, int shownValue, int stored) {
        if (value != shownValue)
            field = Narrow(stored);
    };
    store(s.AniSetting, f.ani, shown.ani, f.ani);
    store(s.SendTime, f.sendTime, shown.sendTime, f.sendTime);
    store(s.PttIdSetting, f.pttId, shown.pttId, f.pttId);
    if (f.ownId != shown.ownId) {
        // A changed identity goes through PaddedOwnId, and its length is stored with it so that
        // the length and the text stay in step.
        const std::string id = PaddedOwnId(f.ownId);
        s.DtmfIdLength = Narrow(static_cast<int>(id.size()));
        s.DtmfId = id + '\0';
    }
    store(s.SeparatorCode, f.separator, shown.separator, f.separator + kFirstSeparator);
    store(s.GroupCode, f.groupCode, shown.groupCode, f.groupCode == 0 ? kDtmfGroupCodeOff : f.groupCode + kFirstSeparator - 1);
    store(s.DecodeResponse, f.decodeResponse, shown.decodeResponse, f.decodeResponse);
    store(s.FirstDigitDelay, f.firstDigitDelay, shown.firstDigitDelay, f.firstDigitDelay);
    store(s.PreSendDelay, f.preSendDelay, shown.preSendDelay, f.preSendDelay + 1);
    store(s.ResetTime, f.resetTime, shown.resetTime, f.resetTime);
    store(s.PostSendDelay, f.postSendDelay, shown.postSendDelay, f.postSendDelay + 1);
    store(s.PauseTime, f.pauseTime, shown.pauseTime, f.pauseTime == 0 ? 0 : f.pauseTime + kDtmfPauseFirst - 1);
    store(s.SideTone, f.sideTone, shown.sideTone, f.sideTone ? 1 : 0);
    const auto storeCode = [&](int box, auto& code) {
        const auto b = static_cast<std::size_t>(box);
        if (f.codes[b] != shown.codes[b])
            Store(f.codes[b], code);
    };
    ForEachLongCode(s, storeCode);
    storeCode(kDtmfKillBox, s.KillCode);
    storeCode(kDtmfStunBox, s.StunCode);
}

char SeparatorChar(int index)
{
    // Indexes 0..5 give A, B, C, D, * and #; any other index gives "*".
    return index >= 0 && index < static_cast<int>(kSeparators.size()) ? kSeparators[static_cast<std::size_t>(index)] : '*';
}

std::string ComposeAni(std::string_view called, char separator, std::string_view ownId)
{
    // The called identity is cut or padded to three characters: ComposeAni("12", '*', "456") gives
    // "120*456".
    std::string code(called.substr(0, kDtmfCalledIdLength));
    code.resize(kDtmfCalledIdLength, '0');
    return code + separator + std::string(ownId);
}

std::string WithNewSeparator(const std::string& s, char separator, std::string_view ownId)
{
    // Both forms have fixed sizes, so only three-character own identities match. "123A456" with
    // own identity "456" and the new separator '*' becomes "123*456".
    if (s.size() == 7 && IsDecimalDigits(s.substr(0, 3)) && IsDecimalDigits(s.substr(4)) && s.substr(4) == ownId &&
        !IsDigit(s[3]))
        return s.substr(0, 3) + separator + s.substr(4);
    if (s.size() == 4 && IsDecimalDigits(s.substr(1)) && s.substr(1) == ownId && !IsDigit(s[0]))
        return separator + s.substr(1);
    return s;
}

std::string WithNewOwnId(const std::string& s, char separator, std::string_view ownId)
{
    // A code is recognised by the current separator at position 3 or 0, and the new identity may
    // change its length: "123*456" with "78901" gives "123*78901".
    if (s.size() == 7 && s[3] == separator)
        return s.substr(0, 4) + std::string(ownId);
    if (s.size() == 4 && s[0] == separator && IsDecimalDigits(s.substr(1)))
        return separator + std::string(ownId);
    return s;
}

bool RemoteCodesClash(std::string_view kill, std::string_view stun)
{
    // Trimmed texts are compared, and two empty codes do not clash.
    const std::string k = TrimmedText(kill);
    return !k.empty() && k == TrimmedText(stun);
}

}  // namespace tq8615
