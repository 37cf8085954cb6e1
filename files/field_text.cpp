/*
 * Converts field values between the elements they have in the data file and their text in the
 * configuration file. WriteFieldValue picks a readable text when the value has one and otherwise a
 * stored form that round-trips exactly. ReadFieldValue reverses this: a stored tag means a raw
 * number or exact bytes, and any other text is parsed as a name, tone, code or frequency. Every
 * bad input produces an error text naming the field. Text bytes 0..255 map to UTF-8 through
 * BytesAsText and back through TextAsBytes, byte fields travel as hexadecimal pairs, and TextName
 * turns field names into snake_case keys.
 */
#include "files/field_text.h"

#include "model/five_tone.h"
#include "model/key_functions.h"
#include "model/text_util.h"
#include "model/tone_tables.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace tq8615 {
namespace {

bool SameLetters(std::string_view a, std::string_view b)
{
    // Case-insensitive, and the lengths must also be equal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Accepts only a whole text that is a decimal int, with an optional leading minus: "12" gives 12,
// while "+12", " 12", "12a" and an empty text give nullopt, as does a number beyond the range of
// int.
std::optional<int> WholeNumber(std::string_view text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end)
        return std::nullopt;
    return value;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

std::string Joined(const std::vector<std::string>& texts)
{
    // Empty texts are skipped, so items without a name leave no stray commas in an error message.
    std::string out;
    for (const std::string& t : texts)
        if (!t.empty())
            out += (out.empty() ? "" : ", ") + t;
    return out;
}

// Where the data file, and the radio's bits when it holds the field, have room for it.
std::string FitsProblem(const FieldInfo& f, int value)
{
    // Width 1 is one unsigned byte; any other width is a signed word.
    const int low = f.width == 1 ? 0 : -32768, high = f.width == 1 ? 255 : 32767;
    if (value < low || value > high)
        return "does not fit the data file (" + std::to_string(low) + ".." + std::to_string(high) + ")";
    // A bit-coded field with an image width of 3 accepts 0..7.
    if (f.image.coding == ImageCoding::Bits && (value < 0 || value >= 1 << f.image.width))
        return "does not fit the radio (0.." + std::to_string((1 << f.image.width) - 1) + ")";
    if (f.image.coding == ImageCoding::Dcs && (value < 0 || value >= kDcsValueCount))
        return "does not fit the radio (0.." + std::to_string(kDcsValueCount - 1) + ")";
    return {};
}

// The off value also counts as within the range.
bool Within(const ValueRange& r, int value) { return (value >= r.min && value <= r.max) || value == r.off; }

// With min 1, max 30 and off 0, the text reads "1..30 or 0".
std::string RangeText(const ValueRange& r)
{
    std::string text = std::to_string(r.min) + ".." + std::to_string(r.max);
    return r.off == kNoOffValue ? text : text + " or " + std::to_string(r.off);
}

// The stored text of a text field: the characters, then a NUL and spaces when shorter, as
// the decoders and the editors store a text.
std::string PaddedText(std::string_view text, int width)
{
    std::string out(text);
    if (static_cast<int>(out.size()) < width) {
        out += '\0';
        out.resize(static_cast<std::size_t>(width), ' ');
    }
    return out;
}

std::string FrequencyText(std::string_view digits)
{
    // The first 4 digits are the MHz part, with leading zeros dropped but at least one kept; the
    // rest are the fraction. "014552500" gives "145.52500" and "000012345" gives "0.12345".
    std::string whole(digits.substr(0, 4));
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    return whole + "." + std::string(digits.substr(4));
}

std::optional<std::string> FrequencyDigits(std::string_view text)
{
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    if (whole.empty() || whole.size() > 4 || !IsDecimalDigits(whole) || fraction.size() > 5
        || (!fraction.empty() && !IsDecimalDigits(fraction)) || (point != std::string_view::npos && fraction.empty()))
        return std::nullopt;
    return std::string(4 - whole.size(), '0') + std::string(whole) + std::string(fraction) + std::string(5 - fraction.size(), '0');
}

std::string DcsValueText(int value)
{
    const DcsCode code = DcsCode::Of(value);
    return std::string("D") + kDcsCodes[static_cast<std::size_t>(code.index)] + (code.inverted ? "I" : "N");
}

// Names run in code order from kFirstKeyFunction to kNullKeyFunction, and the null code is named
// NULL.
std::vector<std::string> KeyFunctionNames()
{
    std::vector<std::string> names;
    for (int code = kFirstKeyFunction; code <= kNullKeyFunction; ++code)
        names.push_back(code == kNullKeyFunction ? "NULL" : KeyFunctionName(code));
    return names;
}

// The value of a readable scalar; nullopt and `error` when it is not one.
std::optional<int> ReadableValue(const FieldInfo& f, std::string_view text, const FieldTextContext& c, std::string& error)
{
    const std::string name = TextName(f.name) + " " + Quoted(text);
    switch (f.form) {
    case FieldForm::Number: {
        const auto v = WholeNumber(text);
        if (!v)
            error = name + " is not a whole number";
        else if (!Within(f.range, *v))
            error = name + " is outside " + RangeText(f.range);
        return error.empty() ? v : std::nullopt;
    }
    case FieldForm::Item: {
        // Names are matched first, case-insensitively. A bare number is then taken as the stored
        // value; only FitsProblem in ReadFieldValue checks it.
        const auto texts = ItemTexts(f.items, f.name, c.english);
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (!texts[i].empty() && SameLetters(texts[i], text))
                return ItemValue(f.items, static_cast<int>(i));
        if (const auto v = WholeNumber(text))  // the stored number, as the data file holds it
            return *v;
        error = name + " is not one of " + Joined(texts);
        return std::nullopt;
    }
    case FieldForm::WorkingChannel: {
        const auto v = WholeNumber(text);
        // The text counts channels from 1 and the stored value from 0: "5" stores 4, but only when
        // 5 is a memory channel.
        if (v && std::find(c.memoryChannels.begin(), c.memoryChannels.end(), *v) != c.memoryChannels.end())
            return *v - 1;
        error = name + " is not a memory channel of the channels section";
        return std::nullopt;
    }
    case FieldForm::KeyFunction: {
        for (const std::string& n : KeyFunctionNames())
            if (SameLetters(n, text))
                return KeyFunctionCode(n);
        if (const auto v = WholeNumber(text))
            return *v;
        error = name + " is not one of " + Joined(KeyFunctionNames());
        return std::nullopt;
    }
    case FieldForm::Ctcss: {
        if (SameLetters(text, "user"))
            return kUserCtcssIndex;
        // Compared with each table text numerically within 0.01 Hz, so a text with an extra
        // trailing zero still matches.
        const auto hz = ParseNumber(text);
        for (int i = 0; hz && i < kCtcssCount; ++i)
            if (std::abs(*ParseNumber(kCtcssTexts[static_cast<std::size_t>(i)]) - *hz) < 0.01)
                return i;
        error = name + " is not a tone of the CTCSS table (62.5 to 254.1 Hz) or user";
        return std::nullopt;
    }
    case FieldForm::Dcs:
        // Tries every DCS value and compares its text case-insensitively.
        for (int v = 0; v < kDcsValueCount; ++v)
            if (SameLetters(DcsValueText(v), text))
                return v;
        error = name + " is not a DCS code (D023N, D023I ... D754N, D754I)";
        return std::nullopt;
    case FieldForm::UserTone: {
        const auto hz = ParseNumber(text);
        const auto point = text.find('.');
        // Accepts 50.0..260.0 Hz with at most one decimal and stores tenths: "123.4" stores 1234.
        if (!hz || (point != std::string_view::npos && text.size() - point > 2) || *hz < 50.0 || *hz > 260.0) {
            error = name + " is not a tone of 50.0 to 260.0 Hz with at most one decimal";
            return std::nullopt;
        }
        return static_cast<int>(std::lround(*hz * 10));
    }
    // These forms are parsed in ReadFieldValue itself.
    case FieldForm::Frequency:
    case FieldForm::Text:
    case FieldForm::Numbers:
    case FieldForm::Bytes:
        break;
    }
    return std::nullopt;
}

WrittenValue Readable(std::string text) { return {std::move(text), {}, false}; }
WrittenValue Stored(std::string text) { return {std::move(text), {}, true}; }

// Each element becomes one char, so only elements 0..255 keep their value.
std::string Characters(const std::vector<int>& elements)
{
    std::string bytes;
    for (int e : elements)
        bytes += static_cast<char>(e);
    return bytes;
}

std::vector<int> Elements(std::string_view bytes)
{
    std::vector<int> out;
    for (char ch : bytes)
        out.push_back(static_cast<unsigned char>(ch));
    return out;
}

}  // namespace

// An underscore goes before an upper-case letter that follows a non-upper character, or that
// starts a new word before a lower-case one. "RxFrequency" gives "rx_frequency", "DTMFCode" gives
// "dtmf_code", and "Key[2]" gives "key_3", since anything after the bracket is dropped.
std::string TextName(std::string_view fieldName)
{
    std::string out;
    for (std::size_t i = 0; i < fieldName.size(); ++i) {
        const char ch = fieldName[i];
        if (ch == '[') {  // an array entry, counted from 1 as the windows count keys
            const auto close = fieldName.find(']', i);
            out += "_" + std::to_string(*WholeNumber(fieldName.substr(i + 1, close - i - 1)) + 1);
            break;
        }
        const bool upper = ch >= 'A' && ch <= 'Z';
        const bool afterLower = i > 0 && !(fieldName[i - 1] >= 'A' && fieldName[i - 1] <= 'Z');
        const bool beforeLower = i + 1 < fieldName.size() && fieldName[i + 1] >= 'a' && fieldName[i + 1] <= 'z';
        if (upper && i > 0 && (afterLower || beforeLower))
            out += '_';
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    return out;
}

// Builds item names in value order; an empty entry means that item has no name. For NumbersThenKey
// with first 5 and count 3, the texts are 5, 10 and 15, each followed by the unit text.
std::vector<std::string> ItemTexts(const ItemList& items, std::string_view fieldName, const EnglishLookup& english)
{
    std::vector<std::string> texts;
    const auto key = [&](int i) { return english(items.keys[static_cast<std::size_t>(i)]); };
    switch (items.kind) {
    case ItemKind::None:
    case ItemKind::MemoryChannels: break;
    case ItemKind::Keys:
        for (int i = 0; i < items.count; ++i)
            texts.push_back(key(i));
        break;
    case ItemKind::OffThenNumbers: {
        // An item whose unit has no text has no name: its value is written as a number.
        const std::string unit = items.keys[1] == TextKey{} ? "" : key(1);
        texts.push_back(key(0));
        for (int n = 1; n < items.count; ++n)
            texts.push_back(items.keys[1] != TextKey{} && unit.empty() ? "" : std::to_string(n) + unit);
        break;
    }
    case ItemKind::Numbers:
        for (int i = 0; i < items.count; ++i)
            texts.push_back(std::to_string(items.first + i));
        break;
    case ItemKind::Texts:
        // A Texts list takes a fixed table chosen by field name; any other field name gets the
        // step texts.
        if (fieldName == "Bandwidth")
            texts.assign(kBandwidthTexts.begin(), kBandwidthTexts.end());
        else if (fieldName == "Standard")
            texts.assign(kFiveToneStandards.begin(), kFiveToneStandards.end());
        else
            texts.assign(kStepTexts.begin(), kStepTexts.end());
        break;
    case ItemKind::NumbersThenKey:
        for (int i = 1; i <= items.count; ++i)
            texts.push_back(key(0).empty() ? "" : std::to_string(items.first * i) + " " + key(0));
        break;
    }
    return texts;
}

// Only Numbers items are offset by first; every other kind stores the index itself.
int ItemValue(const ItemList& items, int index) { return items.kind == ItemKind::Numbers ? items.first + index : index; }

WrittenValue WriteFieldValue(const FieldInfo& f, const std::vector<int>& elements, const FieldTextContext& c, bool refused)
{
    // A scalar is its first element, and no elements read as 0.
    const int v = elements.empty() ? 0 : elements[0];
    const std::string number = std::to_string(v);
    const WrittenValue stored = Stored(number);
    switch (f.form) {
    case FieldForm::Number:
        return Within(f.range, v) ? Readable(number) : stored;
    case FieldForm::Item: {
        // The item's text, unless an earlier item reads the same and would take its place.
        const auto texts = ItemTexts(f.items, f.name, c.english);
        // The value's place in texts: for a Numbers list with first 1, value 3 is index 2.
        const int index = v - ItemValue(f.items, 0);
        if (index < 0 || index >= static_cast<int>(texts.size()))
            return stored;
        const std::string& text = texts[static_cast<std::size_t>(index)];
        const auto first = std::find_if(texts.begin(), texts.end(), [&](const std::string& t) { return SameLetters(t, text); });
        // An empty text, or one that an earlier item matches case-insensitively, would read back
        // as a different value, so the stored form is used instead.
        return !text.empty() && first - texts.begin() == index ? Readable(text) : stored;
    }
    case FieldForm::WorkingChannel:
        // The stored value counts from 0, the written channel from 1.
        return std::find(c.memoryChannels.begin(), c.memoryChannels.end(), v + 1) != c.memoryChannels.end()
                   ? Readable(std::to_string(v + 1))
                   : stored;
    case FieldForm::KeyFunction:
        return v >= kFirstKeyFunction && v <= kNullKeyFunction ? Readable(KeyFunctionNames()[static_cast<std::size_t>(v - 1)])
                                                               : stored;
    case FieldForm::Ctcss:
        if (v == kUserCtcssIndex)
            return Readable("user");
        return v >= 0 && v < kCtcssCount ? Readable(kCtcssTexts[static_cast<std::size_t>(v)]) : stored;
    case FieldForm::Dcs:
        return v >= 0 && v < kDcsValueCount ? Readable(DcsValueText(v)) : stored;
    case FieldForm::UserTone:
        // Tenths: 1234 is written as "123.4", and a value outside 500..2600 is written as stored.
        return v >= 500 && v <= 2600 ? Readable(std::to_string(v / 10) + "." + std::to_string(v % 10)) : stored;
    case FieldForm::Frequency:
    case FieldForm::Text: {
        const std::string bytes = Characters(elements);
        // All-NUL bytes become the none value. Emit writes it as null, and ReadFieldValue turns it
        // back into count zero bytes.
        if (bytes.find_first_not_of('\0') == std::string::npos)
            return {{}, {}, false, true};
        // A refused frequency stays a stored text even when it holds only digits.
        if (f.form == FieldForm::Frequency && IsDecimalDigits(bytes) && !refused)
            return Readable(FrequencyText(bytes));
        const std::string shown = bytes.substr(0, bytes.find('\0'));
        // The text is readable only when padding its shown part reproduces the bytes exactly; any
        // other tail after the NUL is kept whole as stored text.
        if (f.form == FieldForm::Text && PaddedText(shown, f.count) == bytes)
            return Readable(BytesAsText(shown));
        return Stored(BytesAsText(bytes));
    }
    case FieldForm::Numbers: {
        // A Numbers field always becomes a plain list of decimal numbers and is never stored.
        WrittenValue out;
        for (int e : elements)
            out.list.push_back(std::to_string(e));
        return out;
    }
    case FieldForm::Bytes:
        return Readable(HexPairs(Characters(elements)));
    }
    return stored;
}

// A none tag gives zero bytes for text and frequency fields and an error for every other form.
// Texts, number lists and byte fields are handled first. Scalars are read as a stored whole number
// or through ReadableValue, then checked by FitsProblem.
ReadResult ReadFieldValue(const FieldInfo& f, std::string_view text, const std::vector<std::string>& list, ValueTag tag,
                          const FieldTextContext& c)
{
    const std::string name = TextName(f.name);
    const bool stored = tag.stored;
    ReadResult out;
    if (tag.none) {
        if (f.form == FieldForm::Text || f.form == FieldForm::Frequency)
            out.elements.assign(static_cast<std::size_t>(f.count), 0);
        else
            out.error = name + " has no value";
        return out;
    }
    switch (f.form) {
    case FieldForm::Frequency:
    case FieldForm::Text: {
        const auto bytes = TextAsBytes(text);
        if (!bytes) {
            out.error = name + " holds a character the data file cannot (only U+0000 to U+00FF)";
            return out;
        }
        // A stored frequency skips the digit parsing and is handled as an exact text below.
        if (f.form == FieldForm::Frequency && !stored) {
            const auto digits = FrequencyDigits(*bytes);
            if (!digits)
                out.error = name + " " + Quoted(text) + " is not a frequency in MHz (like 145.52500)";
            else
                out.elements = Elements(*digits);
            return out;
        }
        const int length = static_cast<int>(bytes->size());
        // A stored text must fill the field exactly; a readable text may be shorter and is padded
        // with PaddedText.
        if (stored ? length != f.count : length > f.count)
            out.error = name + " " + Quoted(text) + (stored ? " must have exactly " : " has more than ")
                      + std::to_string(f.count) + " characters";
        else
            out.elements = Elements(PaddedText(*bytes, f.count));
        return out;
    }
    case FieldForm::Numbers:
        if (static_cast<int>(list.size()) != f.count) {
            out.error = name + " must list " + std::to_string(f.count) + " numbers";
            return out;
        }
        for (const std::string& e : list) {
            const auto v = WholeNumber(e);
            // Each number is checked against the file width and the radio coding, and the first
            // one that fails ends the read.
            const std::string problem = v ? FitsProblem(f, *v) : "is not a whole number";
            if (!problem.empty()) {
                out.error = name + " " + Quoted(e) + " " + problem;
                return out;
            }
            out.elements.push_back(*v);
        }
        return out;
    case FieldForm::Bytes: {
        const auto bytes = FromHexPairs(text);
        // The hexadecimal text must give exactly count bytes.
        if (!bytes || static_cast<int>(bytes->size()) != f.count)
            out.error = name + " must be " + std::to_string(f.count) + " bytes as hexadecimal pairs (like 0a ff)";
        else
            out.elements = Elements(*bytes);
        return out;
    }
    default:
        break;
    }
    std::optional<int> v;
    // A stored number skips the names and range of ReadableValue, though FitsProblem still
    // applies.
    if (stored) {
        v = WholeNumber(text);
        if (!v)
            out.error = name + " " + Quoted(text) + " is not a stored number";
    } else {
        v = ReadableValue(f, text, c, out.error);
    }
    if (v && out.error.empty()) {
        if (const std::string problem = FitsProblem(f, *v); !problem.empty())
            out.error = name + " " + Quoted(text) + " " + problem;
        else
            out.elements = {*v};
    }
    return out;
}

// Maps bytes 0..255 to UTF-8: byte 0xE9 becomes C3 A9, and ASCII passes through unchanged.
std::string BytesAsText(std::string_view bytes)
{
    std::string out;
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out += ch;
        } else {
            out += static_cast<char>(0xC0 | b >> 6);
            out += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return out;
}

std::optional<std::string> TextAsBytes(std::string_view utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            out += utf8[i];
            continue;
        }
        // Two-byte sequences C2 80 .. C3 BF are U+0080..U+00FF; anything else is out of reach.
        if ((b != 0xC2 && b != 0xC3) || i + 1 >= utf8.size())
            return std::nullopt;
        const auto next = static_cast<unsigned char>(utf8[++i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        // C3 A9 gives (3 << 6) | 0x29 = 0xE9.
        out += static_cast<char>((b & 0x03) << 6 | (next & 0x3F));
    }
    return out;
}

// Lower-case pairs separated by single spaces: bytes 0A FF give "0a ff", and an empty input gives
// an empty text.
std::string HexPairs(std::string_view bytes)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (!out.empty())
            out += ' ';
        out += kDigits[b >> 4];
        out += kDigits[b & 0xF];
    }
    return out;
}

// Spaces between pairs are skipped, so "0aff" and "0a  ff" both give 0A FF, but both digits of a
// pair must be adjacent. An empty text gives no bytes.
std::optional<std::string> FromHexPairs(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        if (i + 1 >= text.size() || HexDigitValue(text[i]) < 0 || HexDigitValue(text[i + 1]) < 0)
            return std::nullopt;
        out += static_cast<char>(HexDigitValue(text[i]) << 4 | HexDigitValue(text[i + 1]));
        i += 2;
    }
    return out;
}

}  // namespace tq8615
