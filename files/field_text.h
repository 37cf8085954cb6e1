#pragma once
// One field's value as the configuration text writes and reads it. The form follows from
// the field's table entry: its list, its image coding, whether it is a text or an array.
// A value the readable form cannot say (a list value no item names, a frequency the write
// check refuses, a text whose padding is not the usual one) is written in its stored form,
// tagged "!stored", and read back exactly.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/compare.h"
#include "model/record_field.h"

namespace tq8615 {

using EnglishLookup = std::function<std::string(TextKey key)>;

enum class FieldForm {
    Number,          // a decimal number in the field's range
    Item,            // the English text of a list item
    WorkingChannel,  // the number of a memory channel in use
    KeyFunction,     // a key function's name ("A/B")
    Frequency,       // MHz with up to five decimals ("145.52500")
    Ctcss,           // a tone of the CTCSS table ("88.5"), or "user" for the channel's own
    Dcs,             // "D023N", "D023I"
    UserTone,        // Hz with one decimal, held in 0.1 Hz
    Text,            // characters, padded as the program pads them
    Numbers,         // an array of 16-bit numbers, as a sequence
    Bytes,           // an array of bytes, as hexadecimal pairs
};

// What the text needs of a field, whatever record it belongs to.
struct FieldInfo {
    std::string_view name;
    FieldForm form = FieldForm::Number;
    int count = 1;
    int width = 2;
    ValueRange range;
    ItemList items;
    ImagePlace image;
};

template <typename Record>
FieldInfo InfoOf(const Field<Record>& f)
{
    FieldInfo info{f.name, FieldForm::Number, f.value.count, f.value.width, RangeOf(f), f.items, f.image};
    const std::string_view name = f.name;
    if (f.value.text)
        info.form = name.find("Freq") != std::string_view::npos ? FieldForm::Frequency : FieldForm::Text;
    else if (f.value.count > 1)
        info.form = f.value.width == 1 ? FieldForm::Bytes : FieldForm::Numbers;
    else if (f.image.coding == ImageCoding::Dcs)
        info.form = FieldForm::Dcs;
    else if (name == "UserCtcss")
        info.form = FieldForm::UserTone;
    else if (name.ends_with("Ctcss"))
        info.form = FieldForm::Ctcss;
    else if (IsKeyAssignment(name))
        info.form = FieldForm::KeyFunction;
    else if (f.items.kind == ItemKind::MemoryChannels)
        info.form = FieldForm::WorkingChannel;
    else if (f.items.kind != ItemKind::None)
        info.form = FieldForm::Item;
    return info;
}

// The name users read in the text: "RxFreqVhf" is rx_freq_vhf, "KeyFunction[3]" key_function_4.
std::string TextName(std::string_view fieldName);

// The English texts of a list's items; item i stands for ItemValue(items, i).
std::vector<std::string> ItemTexts(const ItemList& items, std::string_view fieldName, const EnglishLookup& english);
int ItemValue(const ItemList& items, int index);

// What the readable forms depend on besides the field.
struct FieldTextContext {
    EnglishLookup english;
    std::vector<int> memoryChannels;  // the working-channel list, as the option editor shows it
};

struct WrittenValue {
    std::string text;               // a scalar
    std::vector<std::string> list;  // the elements of a Numbers field
    bool stored = false;
    bool none = false;  // a text never set (all NULs), written as YAML's null "~"
};

// `refused`: the write check refuses the value, so it goes out in its stored form.
WrittenValue WriteFieldValue(const FieldInfo& f, const std::vector<int>& elements, const FieldTextContext& context,
                             bool refused = false);

struct ReadResult {
    std::vector<int> elements;
    std::string error;  // why the value cannot be taken, naming the field; empty when it can
};

// How a value was written in the text.
struct ValueTag {
    bool stored = false;  // tagged !stored
    bool none = false;    // null: "~" or nothing
};

// Reads a scalar (`list` for a Numbers field).
ReadResult ReadFieldValue(const FieldInfo& f, std::string_view text, const std::vector<std::string>& list,
                          ValueTag tag, const FieldTextContext& context);

// Bytes as characters U+0000..U+00FF in UTF-8, and back; nullopt for a character above U+00FF
// or text that is not UTF-8.
std::string BytesAsText(std::string_view bytes);
std::optional<std::string> TextAsBytes(std::string_view utf8);

// Hexadecimal pairs separated by spaces ("0a ff").
std::string HexPairs(std::string_view bytes);
std::optional<std::string> FromHexPairs(std::string_view text);

}  // namespace tq8615
