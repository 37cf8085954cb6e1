/*
 * Turns a configuration text into data-file bytes, checking every value and keeping each problem
 * with its line and column. ReadConfigurationText checks the size, the first line, the YAML parse
 * and the identity section, whose band plan gives the default model. A Reader then walks
 * VisitSections, taking each value by name from InMap wrappers over the YAML maps, and the model
 * is written out as header, data record and channel entries. Raw unused entries are copied on top
 * of those bytes. Finally every map reports the keys nobody took, and any problem at all withholds
 * the file while the notes are still returned.
 */
#include "files/configuration_text.h"
#include "files/configuration_text_layout.h"

#include "model/channel_check.h"
#include "model/option_rules.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <deque>
#include <fstream>
#include <map>
#include <set>

namespace tq8615 {

using namespace text_layout;

namespace {

struct Problem {
    int line = 0;  // from 1; 0 when the problem has no place in the text
    int column = 0;
    std::string text;
};

// yaml-cpp marks count from 0 and are shifted to count from 1 here. A null mark becomes 0, 0,
// which LineText prints without a place and which sorts ahead of every placed problem.
Problem At(const YAML::Mark& mark, std::string text)
{
    return {mark.is_null() ? 0 : mark.line + 1, mark.is_null() ? 0 : mark.column + 1, std::move(text)};
}

std::string LineText(const Problem& p)
{
    if (p.line == 0)
        return p.text;
    return "line " + std::to_string(p.line) + ", column " + std::to_string(p.column) + ": " + p.text;
}

std::optional<int> NumberOfKey(std::string_view key)
{
    int n = 0;
    // The whole key must parse as an int, so "07" gives 7 and "-3" gives -3, while "7 " and "+7"
    // are refused. Ranges are left to the callers.
    const auto [at, error] = std::from_chars(key.data(), key.data() + key.size(), n);
    return key.empty() || error != std::errc() || at != key.data() + key.size() ? std::nullopt : std::optional<int>(n);
}

// A map of the text: the values are taken by name, and what nobody took is reported.
class InMap {
public:
    InMap(const YAML::Node& node, std::string where, std::vector<Problem>& problems)
        : where_(std::move(where)), problems_(problems)
    {
        // A missing or null node stands for an absent section. It is no problem, but present()
        // stays false and there are no entries.
        if (!node.IsDefined() || node.IsNull())
            return;
        mark_ = node.Mark();
        if (!node.IsMap()) {
            problems_.push_back(At(node.Mark(), where_ + " must be a map of names and values"));
            return;
        }
        present_ = true;
        for (auto it = node.begin(); it != node.end(); ++it) {
            const std::string key = it->first.Scalar();
            // A repeated key keeps its first value; each later copy is reported and dropped, so
            // take() only ever sees the first one.
            if (std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; })) {
                problems_.push_back(At(it->first.Mark(), "'" + key + "' is given twice in " + where_));
                continue;
            }
            // Entries keep the order of the text, and keys() hands them out in that order.
            entries_.push_back({key, it->first.Mark(), it->second, false});
        }
    }

    bool present() const { return present_; }
    const std::string& where() const { return where_; }
    YAML::Mark mark() const { return mark_; }

    // Marking the entry as taken is what stops finish() from reporting it. Taking the same key
    // twice returns the same node again.
    std::optional<YAML::Node> take(const std::string& key)
    {
        for (Entry& e : entries_)
            if (e.key == key) {
                e.taken = true;
                return e.value;
            }
        return std::nullopt;
    }
    // Looks a key up without taking it, so a place can be found for a key that another step takes
    // later.
    std::optional<YAML::Mark> keyMark(const std::string& key) const
    {
        for (const Entry& e : entries_)
            if (e.key == key)
                return e.keyMark;
        return std::nullopt;
    }
    std::vector<std::string> keys() const
    {
        std::vector<std::string> out;
        for (const Entry& e : entries_)
            out.push_back(e.key);
        return out;
    }
    // Has to run after every value has been taken. Any key still untaken by then is reported as
    // unknown.
    void finish()
    {
        for (const Entry& e : entries_)
            if (!e.taken)
                problems_.push_back(At(e.keyMark, "unknown key '" + e.key + "' in " + where_));
    }

private:
    struct Entry {
        std::string key;
        YAML::Mark keyMark;
        YAML::Node value;
        bool taken;
    };
    std::string where_;
    std::vector<Problem>& problems_;
    YAML::Mark mark_ = YAML::Mark::null_mark();
    bool present_ = false;
    std::vector<Entry> entries_;
};

// Where a channel field was read, to report what the write check finds there.
struct FieldPlace {
    // Keeps the value's place, its text as written, and whether it carried the !stored tag.
    YAML::Mark mark;
    std::string text;
    bool stored = false;
};

class Reader {
public:
    // Pairs the map of shown fields at one path with its mirror under data_file_only. noteMissing
    // says whether absent shown fields get a note.
    struct Node {
        InMap* shown;
        InMap* fileOnly;
        bool noteMissing;
    };

    Reader(const YAML::Node& document, int band, const EnglishLookup& english, std::vector<Problem>& problems,
           std::vector<std::string>& notes)
        : band_(band), problems_(problems), notes_(notes)
    {
        context_.english = english;
        InMap& root = maps_.emplace_back(document, "the text", problems_);
        // The file-only section is taken from the root, so the root's finish() never reports it as
        // unknown.
        InMap& fileOnly = maps_.emplace_back(root.take(kFileOnlySection).value_or(YAML::Node()), kFileOnlySection, problems_);
        // Taken only so the root does not report it; ReadIdentity has already read it.
        root.take("identity");  // read before the rest: it names the band plan
        root_ = {&root, &fileOnly, false};
    }

    Node root() { return root_; }

    // An absent section gets a single note and noteMissing is turned off, so its fields are not
    // noted one by one. For example, with no "dtmf" the text gets "the text has no dtmf section:
    // it keeps the defaults of band plan 1", with 1 being the band.
    Node section(const std::string& name)
    {
        Node node = child(root_, name);
        if (!node.shown->present())
            notes_.push_back("the text has no " + name + " section: it keeps the defaults of band plan "
                             + std::to_string(band_));
        node.noteMissing = node.shown->present();
        return node;
    }

    // Each call adds two InMaps, one for each side, and each takes `key` from its parent so the
    // parent does not report it. Paths read as "dtmf codes" on the shown side and "data_file_only
    // dtmf codes" on the other. A missing key gives an absent map.
    Node child(Node parent, const std::string& key)
    {
        const auto in = [&](InMap* map) -> InMap* {
            const std::string where = map->where() == "the text" ? key : map->where() + " " + key;
            return &maps_.emplace_back(map->take(key).value_or(YAML::Node()), where, problems_);
        };
        return {in(parent.shown), in(parent.fileOnly), parent.noteMissing};
    }

    template <typename Record, std::size_t N, typename PlaceFn>
    void record(Node node, Record& r, const Record&, const std::array<Field<Record>, N>& table, PlaceFn place,
                int channel = 0)
    {
        std::vector<std::string> missing;
        // Fields are read in table order. A field whose value is absent keeps whatever `r` already
        // held.
        for (const auto& f : table) {
            const Place p = place(f);
            if (p == Place::Skip)
                continue;
            const std::string name = TextName(f.name);
            const auto value = (p == Place::Shown ? node.shown : node.fileOnly)->take(name);
            if (!value) {
                if (p == Place::Shown && node.noteMissing)
                    missing.push_back(name);
                continue;
            }
            const FieldInfo info = InfoOf(f);
            // A value that fails to read has already been reported by read(), and the record's
            // field is left as it was.
            if (auto elements = read(*value, info)) {
                SetElements(r, f, *elements);
                if (channel)
                    channelFields_[{channel, std::string(f.name)}] = {value->Mark(), value->Scalar(), value->Tag() == "!stored"};
            } else if (channel) {
                // A channel with an unreadable field is left out of the write check, which would
                // otherwise report it a second time.
                unchecked_.insert(channel);
            }
        }
        noteMissing(node.shown->where(), missing);
    }

    template <typename Record, std::size_t Size, std::size_t N, typename PlaceFn>
    void entries(Node node, std::array<Record, Size>& list, const std::array<Record, Size>& defaults,
                 const std::array<Field<Record>, N>& table, PlaceFn place)
    {
        // Keys come from both sides: the shown keys in text order first, then the keys only the
        // file-only side has. A key present on both sides is read once through child().
        std::vector<std::string> keys = node.shown->keys();
        for (const std::string& k : node.fileOnly->keys())
            if (std::find(keys.begin(), keys.end(), k) == keys.end())
                keys.push_back(k);
        std::set<int> seen;
        for (const std::string& key : keys) {
            const auto n = NumberOfKey(key);
            const YAML::Mark mark = node.shown->keyMark(key).value_or(node.fileOnly->keyMark(key).value_or(YAML::Mark::null_mark()));
            // A key that is not an entry number in 1..Size is taken from both sides, so finish()
            // does not report it a second time as unknown.
            if (!n || *n < 1 || *n > static_cast<int>(Size)) {
                node.shown->take(key);
                node.fileOnly->take(key);
                problems_.push_back(At(mark, "'" + key + "' in " + node.shown->where() + " is not an entry number 1.."
                                                 + std::to_string(Size)));
                continue;
            }
            // Catches different spellings of one number, such as "3" and "03", which both give
            // entry 3.
            if (!seen.insert(*n).second) {
                problems_.push_back(At(mark, "entry " + std::to_string(*n) + " is given twice in " + node.shown->where()));
                continue;
            }
            Node entry = child(node, key);
            // A list entry names only what differs from its default, so the fields it leaves out
            // get no note.
            entry.noteMissing = false;
            const auto i = static_cast<std::size_t>(*n - 1);
            record(entry, list[i], defaults[i], table, place);
        }
    }

    void identity(EditingModel&) {}  // read first, by ReadIdentity

    void channels(EditingModel& m)
    {
        const Node list = section("channels");
        if (!list.shown->present()) {
            // Without a channels section the default model's channels stay, and the memory channel
            // numbers come from them.
            context_.memoryChannels = MemoryChannelNumbers(m);
            return;
        }
        // With the section present, the channel list is rebuilt from the text alone, in the order
        // of its keys.
        m.ChannelCount = 0;
        for (const std::string& key : list.shown->keys()) {
            const YAML::Mark mark = *list.shown->keyMark(key);
            const auto n = ChannelOfKey(key);
            if (!n) {
                list.shown->take(key);
                problems_.push_back(At(mark, "'" + key + "' is not a channel (1..200, VFO1, VFO2, RT)"));
                continue;
            }
            // Catches a second key for the same channel, such as "7" and "07".
            if (m.ChannelExists(*n)) {
                problems_.push_back(At(mark, "channel " + ChannelKey(*n) + " is given twice"));
                continue;
            }
            Node entry = child(list, key);
            entry.noteMissing = false;
            ChannelRecord r = DefaultChannel(*n);
            // Checked with keyMark, which does not take the key, so the record() call below still
            // reads rx_freq.
            const bool hasFrequency = entry.shown->keyMark("rx_freq").has_value();
            record(entry, r, r, kChannelFields, [n](const ChannelField& f) { return ChannelPlace(f, *n); }, *n);
            if (!hasFrequency) {
                problems_.push_back(At(mark, "channel " + ChannelKey(*n) + " has no rx_freq"));
                unchecked_.insert(*n);
            }
            channelMarks_[*n] = mark;
            m.AppendChannel(r);
        }
        // Set once the list is complete, so the sections read after the channels work with the
        // text's channels.
        context_.memoryChannels = MemoryChannelNumbers(m);
        // The write check can only run once every channel has been appended.
        checkChannels(m);
    }

    // Whatever the text says past the channel list, in the data file's own bytes.
    void unusedEntries(int channelCount, DataFileBytes& file)
    {
        // Each key is a 1-based entry number past the channel list, and its value is
        // kChannelRecordSize bytes as hexadecimal pairs. These bytes are copied over what
        // WriteChannelEntries wrote. For example, with 10 channels, entry "12" lands at offset
        // kDataRecordSize + 11 * kChannelRecordSize, while entry "10" is refused.
        InMap& unused = maps_.emplace_back(root_.fileOnly->take(kUnusedEntries).value_or(YAML::Node()),
                                           std::string(kFileOnlySection) + " " + kUnusedEntries, problems_);
        for (const std::string& key : unused.keys()) {
            // Every key is taken, even a refused one, so finish() reports it only once.
            const YAML::Node value = *unused.take(key);
            const auto n = NumberOfKey(key);
            const auto bytes = FromHexPairs(value.Scalar());
            if (!n || *n <= channelCount || *n > kMaxChannels)
                problems_.push_back(At(value.Mark(), "entry '" + key + "' is not past the channel list (entries "
                                                         + std::to_string(channelCount + 1) + ".." + std::to_string(kMaxChannels) + ")"));
            else if (!bytes || bytes->size() != kChannelRecordSize)
                problems_.push_back(At(value.Mark(), "entry " + key + " must be " + std::to_string(kChannelRecordSize)
                                                         + " bytes as hexadecimal pairs"));
            else
                std::copy(bytes->begin(), bytes->end(),
                          file.begin() + static_cast<std::ptrdiff_t>(kDataRecordSize + kChannelRecordSize * static_cast<std::size_t>(*n - 1)));
        }
    }

    void finish()
    {
        // Covers every map made along the way, including child maps of absent keys, which have no
        // entries.
        for (InMap& map : maps_)
            map.finish();
    }

private:
    // One note a record, naming the first fields it lacks.
    void noteMissing(const std::string& where, const std::vector<std::string>& missing)
    {
        // For example, five missing fields a..e give "x has no a, b, c and 2 more: they keep their
        // defaults".
        constexpr std::size_t kNamed = 3;
        if (missing.empty())
            return;
        std::string names;
        for (std::size_t i = 0; i < missing.size() && i < kNamed; ++i)
            names += (i ? ", " : "") + missing[i];
        if (missing.size() > kNamed)
            names += " and " + std::to_string(missing.size() - kNamed) + " more";
        notes_.push_back(where + " has no " + names + ": " + (missing.size() == 1 ? "it keeps its default" : "they keep their defaults"));
    }

    std::optional<std::vector<int>> read(const YAML::Node& value, const FieldInfo& info)
    {
        const std::string name = TextName(info.name);
        const std::string tag = value.Tag();
        std::string problem;
        std::vector<std::string> list;
        // An empty tag, "?" and "!" are the non-specific tags that yaml-cpp gives untagged nodes.
        // Only !stored is accepted beyond them.
        if (!tag.empty() && tag != "?" && tag != "!" && tag != "!stored")
            problem = name + " has the tag " + tag + "; only !stored is known";
        else if (info.form == FieldForm::Numbers && !value.IsSequence() && !value.IsNull())
            problem = name + " must be a list of " + std::to_string(info.count) + " numbers, like [0, 0]";
        else if (info.form != FieldForm::Numbers && !value.IsScalar() && !value.IsNull())
            problem = name + " must be a single value";
        // A null value passes both shape checks and is handed on as null, leaving ReadFieldValue
        // to decide what it means.
        if (problem.empty() && value.IsSequence())
            for (const auto& e : value)
                list.push_back(e.Scalar());
        ReadResult result;
        if (problem.empty())
            result = ReadFieldValue(info, value.Scalar(), list, {tag == "!stored", value.IsNull()}, context_);
        // Only the first problem found is reported for a value.
        if (problem.empty())
            problem = result.error;
        if (!problem.empty()) {
            problems_.push_back(At(value.Mark(), problem));
            return std::nullopt;
        }
        return result.elements;
    }

    // The write check's rules for the channels: what does not fit the radio's slot is a
    // problem wherever it was written; a frequency outside the band plan only where the text
    // gives it as a readable frequency (a stored one is what a file or radio held).
    void checkChannels(const EditingModel& m)
    {
        // Problems are reported in three ways. A field that was never written is reported at the
        // channel's key. A field that does not fit the radio's slot is reported wherever it was
        // written. A value outside the band plan is reported only when it was written in readable
        // form and not tagged !stored.
        for (const ChannelFault& fault : CheckChannelsForWrite(m, m.Band)) {
            if (unchecked_.contains(fault.channel))  // its problem is reported already
                continue;
            const auto place = channelFields_.find({fault.channel, fault.field});
            const int index = m.FindChannel(fault.channel);
            const auto outside = FieldsOutsideSlot(m.ChannelList[static_cast<std::size_t>(index)]);
            const bool slot = std::find(outside.begin(), outside.end(), fault.field) != outside.end();
            const std::string name = TextName(fault.field);
            if (place == channelFields_.end()) {
                problems_.push_back(At(channelMarks_[fault.channel], "channel " + ChannelKey(fault.channel) + ": its "
                                                                         + name + " is not one the radio takes"));
            } else if (slot) {
                problems_.push_back(At(place->second.mark, name + " '" + place->second.text + "' does not fit the radio's channel"));
            } else if (!place->second.stored) {
                problems_.push_back(At(place->second.mark, name + " '" + place->second.text + "' is outside band plan "
                                                               + std::to_string(m.Band.BandPlanIndex) + " ("
                                                               + m.Band.BandPlanText + ")"));
            }
        }
    }

    int band_;
    std::vector<Problem>& problems_;
    std::vector<std::string>& notes_;
    FieldTextContext context_;
    // A deque keeps references valid as maps are added, and the Node pointers and constructor
    // references depend on that.
    std::deque<InMap> maps_;  // every map read, reported on at the end
    Node root_{};
    // Keyed by channel number and field name, as CheckChannelsForWrite names its faults.
    std::map<std::pair<int, std::string>, FieldPlace> channelFields_;
    // The place of each channel's key, for faults in fields the text did not write.
    std::map<int, YAML::Mark> channelMarks_;
    std::set<int> unchecked_;  // channels with a field that could not be read
};

// The first line names the program and the format; a text of another format is not read.
bool CheckFirstLine(std::string_view text, std::vector<Problem>& problems)
{
    const std::string expected = TextFirstLine();
    // The prefix runs up to and including the last space of the expected line, and the version
    // follows it. A line that has the prefix but another version gets the format message, placed
    // at the version's column.
    const std::string_view prefix = std::string_view(expected).substr(0, expected.rfind(' ') + 1);
    std::string_view line = text.substr(0, text.find('\n'));
    // Allows CRLF line ends.
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    if (!line.starts_with(prefix)) {
        problems.push_back({1, 1, "the first line must be '" + expected + "'"});
        return false;
    }
    if (line.substr(prefix.size()) != std::to_string(kTextFormatVersion)) {
        problems.push_back({1, static_cast<int>(prefix.size()) + 1, "the text is of format '" + std::string(line.substr(prefix.size()))
                                                                       + "'; this program reads format " + std::to_string(kTextFormatVersion)});
        return false;
    }
    return true;
}

// The identity section: the model, the band plan every default comes from, the version.
std::optional<int> ReadIdentity(const YAML::Node& document, std::vector<Problem>& problems)
{
    // Uses its own list, so success depends only on problems found in the identity section.
    std::vector<Problem> found;
    InMap identity(document["identity"], "identity", found);
    // A present identity that is not a map already has its "must be a map" problem here, so only a
    // missing or null section gets this one.
    if (!identity.present() && found.empty()) {
        problems.push_back({1, 1, "the text has no identity section; it must name the band plan"});
        return std::nullopt;
    }
    std::optional<int> band;
    const auto expect = [&](const char* key, const std::string& wanted) {
        const auto value = identity.take(key);
        if (value && value->Scalar() != wanted)
            found.push_back(At(value->Mark(), std::string(key) + " '" + value->Scalar() + "' is not " + wanted));
        else if (!value && std::string_view(key) == "model")
            found.push_back(At(identity.mark(), "identity has no model"));
    };
    // model is required, while version is checked only when it is given.
    expect("model", kModelName);
    expect("version", kFormatVersion);
    if (const auto value = identity.take("band_plan")) {
        const auto n = NumberOfKey(value->Scalar());
        if (n && IsKnownBandPlan(*n))
            band = *n;
        else
            found.push_back(At(value->Mark(), "band_plan '" + value->Scalar() + "' is not one of 0, 1, 2"));
    } else if (identity.present()) {
        found.push_back(At(identity.mark(), "identity has no band_plan"));
    }
    identity.finish();
    problems.insert(problems.end(), found.begin(), found.end());
    // Any problem in the section withholds the band, even when band_plan itself parsed.
    return found.empty() ? band : std::nullopt;
}

TextReadResult Finished(std::vector<Problem> problems, std::vector<std::string> notes, std::optional<DataFileBytes> file)
{
    // A stable sort keeps problems at the same place in the order they were found.
    std::stable_sort(problems.begin(), problems.end(),
                     [](const Problem& a, const Problem& b) { return std::tie(a.line, a.column) < std::tie(b.line, b.column); });
    TextReadResult result;
    for (const Problem& p : problems)
        result.problems.push_back(LineText(p));
    result.notes = std::move(notes);
    // The notes are kept whether or not the text had problems.
    if (result.problems.empty())
        result.file = file;
    return result;
}

}  // namespace

TextReadResult ReadConfigurationText(std::string_view text, const EnglishLookup& english)
{
    std::vector<Problem> problems;
    std::vector<std::string> notes;
    // Refused before anything is parsed.
    if (text.size() > kMaxTextSize)
        return Finished({{0, 0, "the text is " + std::to_string(text.size()) + " bytes, more than a configuration can take ("
                                    + std::to_string(kMaxTextSize) + "); it was not read"}},
                        {}, std::nullopt);
    // A leading UTF-8 byte order mark is dropped, so the first-line check sees the text itself.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    // The first line is checked before parsing, so a text of another format is never parsed.
    if (!CheckFirstLine(text, problems))
        return Finished(problems, {}, std::nullopt);
    try {
        const YAML::Node document = YAML::Load(std::string(text));
        if (!document.IsMap())
            return Finished({{1, 1, "the text holds no configuration (a map of sections)"}}, {}, std::nullopt);
        // The identity comes first because its band plan chooses every default below.
        const auto band = ReadIdentity(document, problems);
        if (!band)
            return Finished(problems, {}, std::nullopt);
        EditingModel model = DefaultModel(*band);
        Reader reader(document, *band, english, problems, notes);
        // A second default model is passed as the defaults, since `model` is changed as the
        // sections are read.
        VisitSections(reader, model, DefaultModel(*band));
        // The bytes start at zero. The header, data record and channel entries come from the
        // model, and unused entries are copied over them last.
        DataFileBytes file{};
        WriteHeader(file, *band);
        WriteDataRecord(model, file);
        WriteChannelEntries(model, file);
        reader.unusedEntries(model.ChannelCount, file);
        // Runs after unusedEntries, which takes the last keys.
        reader.finish();
        return Finished(problems, notes, file);
    } catch (const YAML::Exception& e) {
        problems.push_back(At(e.mark, "this is not YAML: " + e.msg));
        return Finished(problems, {}, std::nullopt);
    }
}

TextReadResult ReadConfigurationTextFile(const std::filesystem::path& path, const EnglishLookup& english)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec)
        return Finished({{0, 0, path.string() + ": " + ec.message()}}, {}, std::nullopt);
    // The size is checked first, so a file that is too large is never loaded.
    if (size > kMaxTextSize)
        return Finished({{0, 0, path.string() + " is " + std::to_string(size) + " bytes, more than a configuration text can be ("
                                    + std::to_string(kMaxTextSize) + "); it was not read"}},
                        {}, std::nullopt);
    std::ifstream in(path, std::ios::binary);
    std::string text(size, '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    // A file that shrank or could not be opened gives a short read and is refused.
    if (in.gcount() != static_cast<std::streamsize>(size))
        return Finished({{0, 0, path.string() + ": cannot be read"}}, {}, std::nullopt);
    return ReadConfigurationText(text, english);
}

bool IsConfigurationTextFile(const std::filesystem::path& path)
{
    std::string extension = path.extension().string();
    // The extension is compared without regard to case, so "CONFIG.YML" counts.
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
    if (extension == ".yaml" || extension == ".yml")
        return true;
    std::ifstream in(path, std::ios::binary);
    std::string start(14, '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    // Without a matching extension, the first 14 bytes must match the start of the expected first
    // line.
    return start == TextFirstLine().substr(0, start.size());
}

}  // namespace tq8615
