/*
 * Turns the bytes of a data file into the configuration text. A model is first read from the
 * bytes, and VisitSections then drives a Writer over it against the defaults of the model's band
 * plan. The Writer files each field into one of two OutNode trees: the shown tree, or the
 * file-only tree for data kept only so the bytes can be rebuilt. text() then emits both trees as
 * YAML, with the file-only tree under its own key, after a comment line. Channel fields that the
 * write check refuses are noted in advance and passed to WriteFieldValue.
 */
#include "files/configuration_text.h"
#include "files/configuration_text_layout.h"

#include "files/ini_file.h"
#include "model/channel_check.h"
#include "model/option_rules.h"

#include <yaml-cpp/yaml.h>

#include <deque>
#include <set>

namespace tq8615 {

using namespace text_layout;

namespace {

// The text before it is emitted: maps keep the order their keys were added in, and maps
// left empty are not written.
struct OutNode {
    // The written form of the field, read only when isValue is set.
    WrittenValue value;
    bool isValue = false;
    // Set for a Numbers field: Emit then writes value.list as a flow sequence instead of
    // value.text.
    bool isList = false;
    bool keep = false;  // a section, written even when it holds nothing but defaults
    // A deque, so references returned by at() stay valid when later keys are appended;
    // Writer::Node keeps raw pointers into these children.
    std::deque<std::pair<std::string, OutNode>> children;

    // Looks a key up by a linear scan, or appends an empty child at the end. The first call for a
    // key therefore fixes its place in the output. A lookup alone can add a child, but an empty
    // child is hidden by empty().
    OutNode& at(const std::string& key)
    {
        for (auto& [k, child] : children)
            if (k == key)
                return child;
        return children.emplace_back(key, OutNode{}).second;
    }
    // A map whose children hold no value and no kept section anywhere below counts as empty. A
    // record whose fields all matched their defaults therefore disappears from the text.
    bool empty() const
    {
        if (isValue || keep)
            return false;
        for (const auto& child : children)
            if (!child.second.empty())
                return false;
        return true;
    }
};

// Control characters and bytes above 0x7E only have a double-quoted form.
bool NeedsEscapes(const std::string& text)
{
    for (char ch : text)
        if (static_cast<unsigned char>(ch) < 0x20 || static_cast<unsigned char>(ch) >= 0x7F)
            return true;
    return false;
}

// Writes one node recursively. A list value is checked first, then a null value, then a scalar;
// only a node that is not a value becomes a map.
void Emit(YAML::Emitter& out, const OutNode& node)
{
    if (node.isValue && node.isList) {
        out << YAML::Flow << YAML::BeginSeq;
        for (const std::string& e : node.value.list)
            out << e;
        out << YAML::EndSeq;
    } else if (node.isValue && node.value.none) {
        out << YAML::Null;
    } else if (node.isValue) {
        // A stored value carries the local tag !stored, so it reads back as a raw stored number or
        // text rather than a readable one.
        if (node.value.stored)
            out << YAML::LocalTag("stored");
        if (NeedsEscapes(node.value.text))
            out << YAML::DoubleQuoted;
        out << node.value.text;
    } else {
        out << YAML::BeginMap;
        for (const auto& [key, child] : node.children) {
            // Children with nothing to write are skipped. A kept section with no written content
            // still appears, as an empty map.
            if (child.empty())
                continue;
            out << YAML::Key << key << YAML::Value;
            Emit(out, child);
        }
        out << YAML::EndMap;
    }
}

// Collects the text of one model. The constructor prepares the lookup context and the refused
// fields. The tree-building methods then fill shown_ and fileOnly_, and text() emits them. Node
// moves through both trees at once, so a key appears at the same path in each.
class Writer {
public:
    // Two positions at the same key path, one in each tree; child() advances both together.
    struct Node {
        OutNode* shown;
        OutNode* fileOnly;
    };

    Writer(const DataFileBytes& file, const EditingModel& model, const EnglishLookup& english)
        : file_(file)
    {
        context_.english = english;
        // Memory channel numbers let working-channel fields be written as channel numbers.
        context_.memoryChannels = MemoryChannelNumbers(model);
        // Each refused (channel, field) pair is recorded so that record() can pass the refused
        // flag on to WriteFieldValue.
        for (const ChannelFault& f : CheckChannelsForWrite(model, model.Band))
            refused_.insert({f.channel, f.field});
    }

    Node root() { return {&shown_, &fileOnly_}; }
    // Unlike child(), this marks the shown node as kept, so the section appears even when
    // everything in it equals the defaults. The file-only twin is not kept and drops out when
    // empty.
    Node section(const std::string& name)
    {
        Node node = child(root(), name);
        node.shown->keep = true;
        return node;
    }
    Node child(Node parent, const std::string& key) { return {&parent.shown->at(key), &parent.fileOnly->at(key)}; }

    // Writes each field of one record where the place callback puts it. Skip fields are left out,
    // file-only fields are written only when they differ from the defaults, and shown fields are
    // always written. channel, which defaults to 0, is only used to look up the refused pair.
    template <typename Record, std::size_t N, typename PlaceFn>
    void record(Node node, const Record& r, const Record& defaults, const std::array<Field<Record>, N>& table,
                PlaceFn place, int channel = 0)
    {
        for (const auto& f : table) {
            const Place p = place(f);
            const auto elements = ElementsOf(r, f);
            if (p == Place::Skip || (p == Place::FileOnly && elements == ElementsOf(defaults, f)))
                continue;
            // The key comes from TextName, so a field named RxFrequency is written under
            // rx_frequency.
            OutNode& out = (p == Place::Shown ? node.shown : node.fileOnly)->at(TextName(f.name));
            const FieldInfo info = InfoOf(f);
            out.value = WriteFieldValue(info, elements, context_, refused_.contains({channel, std::string(f.name)}));
            out.isValue = true;
            out.isList = info.form == FieldForm::Numbers;
        }
    }

    // Writes only those list entries that differ from their default as a whole, keyed from 1: the
    // entry at index 0 appears under "1". Inside a written entry, record() still applies the place
    // rules field by field.
    template <typename Record, std::size_t Size, std::size_t N, typename PlaceFn>
    void entries(Node node, const std::array<Record, Size>& list, const std::array<Record, Size>& defaults,
                 const std::array<Field<Record>, N>& table, PlaceFn place)
    {
        for (std::size_t i = 0; i < Size; ++i)
            if (!(list[i] == defaults[i]))
                record(child(node, std::to_string(i + 1)), list[i], defaults[i], table, place);
    }

    // The model name, band plan index and format version go straight into the shown tree as plain
    // readable values, bypassing record() and its place rules.
    void identity(const EditingModel& m)
    {
        OutNode& id = shown_.at("identity");
        for (const auto& [key, text] : {std::pair<const char*, std::string>{"model", kModelName},
                                        {"band_plan", std::to_string(m.Band.BandPlanIndex)},
                                        {"version", kFormatVersion}}) {
            id.at(key).value.text = text;
            id.at(key).isValue = true;
        }
    }

    void channels(const EditingModel& m)
    {
        const Node list = section("channels");
        for (int i = 0; i < m.ChannelCount; ++i) {
            const ChannelRecord& r = m.ChannelList[static_cast<std::size_t>(i)];
            const int n = r.ChannelNumber;
            // Each channel is keyed by its own channel number rather than its list index, and is
            // compared with the default channel of that number.
            record(child(list, ChannelKey(n)), r, DefaultChannel(n), kChannelFields,
                   [n](const ChannelField& f) { return ChannelPlace(f, n); }, n);
        }
        // What the file holds past the list, which no load reads, kept for a file equal to the byte.
        OutNode& unused = fileOnly_.at(kUnusedEntries);
        // Checks the slots from ChannelCount up to kMaxChannels. For example, with 10 channels the
        // first slot checked starts at 10636 + 173 × 10 = 12366 and is written under key "11".
        for (int i = m.ChannelCount; i < kMaxChannels; ++i) {
            const std::size_t at = kDataRecordSize + kChannelRecordSize * static_cast<std::size_t>(i);
            const std::string bytes(file_.begin() + static_cast<std::ptrdiff_t>(at),
                                    file_.begin() + static_cast<std::ptrdiff_t>(at + kChannelRecordSize));
            // A slot made only of zero bytes is left out of the text.
            if (bytes.find_first_not_of('\0') == std::string::npos)
                continue;
            OutNode& entry = unused.at(std::to_string(i + 1));
            entry.value.text = HexPairs(bytes);
            entry.isValue = true;
        }
    }

    std::string text()
    {
        YAML::Emitter out;
        out.SetOutputCharset(YAML::EscapeNonAscii);
        // Works on a copy, so shown_ never gains the file-only key and text() gives the same
        // result each time it is called.
        OutNode document = shown_;
        document.at(kFileOnlySection) = fileOnly_;
        Emit(out, document);
        // The first line starts with '#', so YAML reads it as a comment; the text ends with a
        // newline.
        return TextFirstLine() + "\n" + out.c_str() + "\n";
    }

private:
    const DataFileBytes& file_;
    FieldTextContext context_;
    std::set<std::pair<int, std::string>> refused_;  // (channel, field) the write check refuses
    OutNode shown_;
    OutNode fileOnly_;
};

}  // namespace

std::string TextFirstLine()
{
    return "# TQ8615 programmer configuration text, format " + std::to_string(kTextFormatVersion);
}

EnglishLookup EnglishLanguageFile(const std::filesystem::path& programFolder)
{
    // The IniFile is shared with the returned lookup and lives as long as any copy of it. A key
    // missing from the file yields an empty text.
    auto file = std::make_shared<IniFile>();
    file->load(programFolder / "language" / "english.ini");
    return [file](TextKey key) { return file->value(SectionName(SectionOf(key)), KeyText(key)).value_or(""); };
}

std::string WriteConfigurationText(const DataFileBytes& file, const EnglishLookup& english)
{
    const EditingModel model = ModelOfDataFile(file);
    Writer writer(file, model, english);
    // The defaults come from the band plan the file itself holds.
    VisitSections(writer, model, DefaultModel(model.Band.BandPlanIndex));
    return writer.text();
}

}  // namespace tq8615
