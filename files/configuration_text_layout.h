#pragma once
// What the writer and the reader of the configuration text agree on: the names of the
// sections and entries, which fields a section shows and which go to the section of what
// only data files keep, and the defaults a text leaves out.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/field_text.h"
#include "model/channel_fields.h"
#include "model/dtmf_fields.h"
#include "model/editing_model.h"
#include "model/file_only_fields.h"
#include "model/five_tone_fields.h"
#include "model/option_fields.h"
#include "model/two_tone_fields.h"

namespace tq8615::text_layout {

enum class Place { Skip, Shown, FileOnly };

// The section of what only data files keep, which mirrors the others' names.
constexpr const char* kFileOnlySection = "data_file_only";
// Channel entries past the list that a data file still holds, by their place in the file.
constexpr const char* kUnusedEntries = "unused_channel_entries";

// Spare and unused words: nothing shows them, the data file keeps them.
constexpr bool IsSpare(std::string_view name) { return name.starts_with("Unused") || name.ends_with("Spare"); }

template <typename Record>
Place PlaceOf(const Field<Record>& f)
{
    return IsSpare(f.name) ? Place::FileOnly : Place::Shown;
}

// A channel shows what the radio holds for it and the step; its number is its key, and
// the fields its slot has no room for (a memory channel's second set, a VFO's name) are
// only in the data file.
inline Place ChannelPlace(const ChannelField& f, int number)
{
    if (f.name == "ChannelNumber")
        return Place::Skip;
    if (f.name == "ChannelInUse" || IsSpare(f.name))
        return Place::FileOnly;
    return RadioHoldsField(f, number) || f.image.coding == ImageCoding::None ? Place::Shown : Place::FileOnly;
}

inline Place OptionPlace(const Field<OptionSettings>& f) { return IsKeyAssignment(f.name) ? Place::Skip : PlaceOf(f); }
inline Place KeyPlace(const Field<OptionSettings>& f) { return IsKeyAssignment(f.name) ? Place::Shown : Place::Skip; }

// "1".."200", "VFO1", "VFO2", "RT"; the numbers 201..203 are read too.
std::string ChannelKey(int number);
std::optional<int> ChannelOfKey(std::string_view key);

// The model a text starts from: the built-in defaults of the band plan.
EditingModel DefaultModel(int bandPlanIndex);
// A channel the text names: a new channel of that number, in use.
ChannelRecord DefaultChannel(int number);

template <typename Record>
std::vector<int> ElementsOf(const Record& r, const Field<Record>& f)
{
    std::vector<int> out;
    for (int i = 0; i < f.value.count; ++i)
        out.push_back(Get(r, f, i));
    return out;
}

template <typename Record>
void SetElements(Record& r, const Field<Record>& f, const std::vector<int>& elements)
{
    for (int i = 0; i < f.value.count; ++i)
        Set(r, f, elements[static_cast<std::size_t>(i)], i);
}

// The sections and entries in the order of the windows, walked once for writing and once
// for reading. `Io` gives `section(name)`, `child(node, key)`, `record(node, record,
// defaults, table, place)` and `entries(node, array, defaults, table)` for lists of which
// a text names only the entries that differ from the defaults; identity and channels are
// its own.
template <typename Io, typename Model>
void VisitSections(Io& io, Model& m, const EditingModel& d)
{
    io.identity(m);
    io.channels(m);
    io.record(io.section("options"), m.Options, d.Options, kOptionFields, OptionPlace);
    io.record(io.section("keys"), m.Options, d.Options, kOptionFields, KeyPlace);

    auto dtmf = io.section("dtmf");
    io.record(dtmf, m.Dtmf, d.Dtmf, kDtmfFields, PlaceOf<DtmfSettings>);
    auto codes = io.child(dtmf, "codes");
    for (std::size_t i = 0; i < m.Dtmf.DtmfCodes.size(); ++i)
        io.record(io.child(codes, "m" + std::to_string(i + 1)), m.Dtmf.DtmfCodes[i], d.Dtmf.DtmfCodes[i],
                  kDtmfCodeFields<24>, PlaceOf<DtmfCode<24>>);
    io.record(io.child(dtmf, "ptt_id_begin"), m.Dtmf.DtmfPttIdBegin, d.Dtmf.DtmfPttIdBegin, kDtmfCodeFields<24>, PlaceOf<DtmfCode<24>>);
    io.record(io.child(dtmf, "ptt_id_end"), m.Dtmf.DtmfPttIdEnd, d.Dtmf.DtmfPttIdEnd, kDtmfCodeFields<24>, PlaceOf<DtmfCode<24>>);
    io.record(io.child(dtmf, "kill_code"), m.Dtmf.KillCode, d.Dtmf.KillCode, kDtmfCodeFields<14>, PlaceOf<DtmfCode<14>>);
    io.record(io.child(dtmf, "stun_code"), m.Dtmf.StunCode, d.Dtmf.StunCode, kDtmfCodeFields<14>, PlaceOf<DtmfCode<14>>);

    auto fiveTone = io.section("five_tone");
    io.record(fiveTone, m.FiveTone, d.FiveTone, kFiveToneFields, PlaceOf<FiveToneSettings>);
    auto info = io.child(fiveTone, "info_codes");
    for (std::size_t i = 0; i < m.FiveTone.InfoCodes.size(); ++i)
        io.record(io.child(info, std::to_string(i + 1)), m.FiveTone.InfoCodes[i], d.FiveTone.InfoCodes[i],
                  kInfoCodeFields, PlaceOf<FiveToneInfoCode>);
    io.record(io.child(fiveTone, "ptt_id_begin"), m.FiveTone.PttIdBegin, d.FiveTone.PttIdBegin, kFiveToneCodeFields, PlaceOf<FiveToneCode>);
    io.record(io.child(fiveTone, "ptt_id_end"), m.FiveTone.PttIdEnd, d.FiveTone.PttIdEnd, kFiveToneCodeFields, PlaceOf<FiveToneCode>);
    io.entries(io.child(fiveTone, "call_list"), m.FiveTone.CallList, d.FiveTone.CallList, kFiveToneCodeFields, PlaceOf<FiveToneCode>);

    auto twoTone = io.section("two_tone");
    io.record(twoTone, m.TwoTone, d.TwoTone, kTwoToneHeaderFields, PlaceOf<TwoToneBlock>);
    io.entries(io.child(twoTone, "codes"), m.TwoTone.Entries, d.TwoTone.Entries, kTwoToneEntryFields, PlaceOf<TwoToneEntry>);

    io.entries(io.section("communication_book"), m.Book, d.Book, kCommuBookFields, PlaceOf<CommuBookEntry>);

    const auto fileOnly = [](const auto&) { return Place::FileOnly; };
    auto root = io.root();
    io.record(root, m, d, kFileOnlyFields, fileOnly);
    io.entries(io.child(root, "frequency_list"), m.FrequencyList, d.FrequencyList, kFrequencyListFields, fileOnly);
}

}  // namespace tq8615::text_layout
