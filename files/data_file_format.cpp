/*
 * Maps the editing model to and from the fixed-size data file. A Writer and a Reader each step a
 * byte cursor through the file, little-endian, and the same Visit templates drive both, so writing
 * and reading follow one field order. After each block, ExpectOffset checks the cursor against the
 * fixed block offsets and throws logic_error on a mismatch. The channel count sits between the
 * data record's body and tail and is handled by the callers, which lets the reader clamp it. The
 * header bytes (model name, band plan, version) are read and written directly, apart from the
 * walk.
 */
#include "files/data_file_format.h"
#include "model/channel_fields.h"
#include "model/dtmf_fields.h"
#include "model/file_only_fields.h"
#include "model/five_tone_fields.h"
#include "model/option_fields.h"
#include "model/two_tone_fields.h"

#include <algorithm>
#include <stdexcept>

namespace tq8615 {
namespace {

// One walker serves both directions, so the field order is written down once.
class Writer {
public:
    // at is the byte offset to write next; each byte advances it, so at() tells where the next
    // block begins.
    Writer(DataFileBytes& file, std::size_t at) : file_(file), at_(at) {}
    // Low byte first: -2 (0xFFFE) is stored as FE FF.
    void operator()(const int16_t& v) { u8(static_cast<uint8_t>(v & 0xFF)); u8(static_cast<uint8_t>((static_cast<uint16_t>(v) >> 8) & 0xFF)); }
    void operator()(const uint8_t& v) { u8(v); }
    template <std::size_t N>
    void operator()(const FixedText<N>& t) { for (char c : t.bytes) u8(static_cast<uint8_t>(c)); }
    template <typename T, std::size_t N>
    void operator()(const std::array<T, N>& a) { for (const T& v : a) (*this)(v); }
    // Writes element i of a table field: one byte, or two little-endian bytes when the field's
    // width is 2. Only the low bits of the value that fit the width are written.
    template <typename Record>
    void element(const Record& r, const Field<Record>& f, int i)
    {
        const int v = Get(r, f, i);
        u8(static_cast<uint8_t>(v & 0xFF));
        if (f.value.width == 2)
            u8(static_cast<uint8_t>((v >> 8) & 0xFF));
    }
    std::size_t at() const { return at_; }

private:
    // std::array::at throws std::out_of_range at the end of the file instead of writing past it.
    void u8(uint8_t b) { file_.at(at_++) = b; }
    DataFileBytes& file_;
    std::size_t at_;
};

class Reader {
public:
    Reader(const DataFileBytes& file, std::size_t at) : file_(file), at_(at) {}
    // Rebuilds the word from low and high bytes; FE FF reads back as -2 through the int16_t cast.
    void operator()(int16_t& v) { uint16_t lo = u8(); uint16_t hi = u8(); v = static_cast<int16_t>(lo | hi << 8); }
    void operator()(uint8_t& v) { v = u8(); }
    template <std::size_t N>
    void operator()(FixedText<N>& t) { for (char& c : t.bytes) c = static_cast<char>(u8()); }
    template <typename T, std::size_t N>
    void operator()(std::array<T, N>& a) { for (T& v : a) (*this)(v); }
    template <typename Record>
    void element(Record& r, const Field<Record>& f, int i)
    {
        // A one-byte field reads as 0..255. A two-byte field is sign-extended through int16_t, so
        // FF FF becomes -1.
        int v = u8();
        if (f.value.width == 2)
            v = static_cast<int16_t>(v | u8() << 8);
        Set(r, f, v, i);
    }
    std::size_t at() const { return at_; }

private:
    uint8_t u8() { return file_.at(at_++); }
    const DataFileBytes& file_;
    std::size_t at_;
};

// A table's fields follow each other in the file (TilesFile checks it), so they are walked
// in table order.
template <typename Io, typename Record, std::size_t N>
void VisitFields(Io& io, Record& r, const std::array<Field<std::remove_const_t<Record>>, N>& table)
{
    // A field with a count above 1 is walked element by element; a field with count 4 and width 2
    // takes 8 bytes.
    for (const auto& f : table)
        for (int i = 0; i < f.value.count; ++i)
            io.element(r, f, i);
}

template <typename Io, typename Dtmf>
void VisitDtmf(Io& io, Dtmf& d)
{
    // The file order of the DTMF block: the code list, the PTT ID begin and end codes, the kill
    // and stun codes (on a shorter code table), and then the DTMF settings.
    for (auto& code : d.DtmfCodes) VisitFields(io, code, kDtmfCodeFields<24>);
    for (auto* code : {&d.DtmfPttIdBegin, &d.DtmfPttIdEnd}) VisitFields(io, *code, kDtmfCodeFields<24>);
    for (auto* code : {&d.KillCode, &d.StunCode}) VisitFields(io, *code, kDtmfCodeFields<14>);
    VisitFields(io, d, kDtmfFields);
}

template <typename Io, typename TwoTone>
void VisitTwoTone(Io& io, TwoTone& t)
{
    // The header fields come first, then each entry in list order.
    VisitFields(io, t, kTwoToneHeaderFields);
    for (auto& e : t.Entries) VisitFields(io, e, kTwoToneEntryFields);
}

template <typename Io, typename FiveTone>
void VisitFiveTone(Io& io, FiveTone& f)
{
    // The settings come first, then the info codes, the PTT ID begin and end codes, and the call
    // list.
    VisitFields(io, f, kFiveToneFields);
    for (auto& info : f.InfoCodes) VisitFields(io, info, kInfoCodeFields);
    VisitFields(io, f.PttIdBegin, kFiveToneCodeFields);
    VisitFields(io, f.PttIdEnd, kFiveToneCodeFields);
    for (auto& c : f.CallList) VisitFields(io, c, kFiveToneCodeFields);
}

// The record blocks after the header, in file order.
// The walk checks each block's offset, so a field added to a record cannot shift the
// layout unnoticed.
template <typename Io>
void ExpectOffset(const Io& io, std::size_t offset)
{
    if (io.at() != offset)
        throw std::logic_error("data file block at the wrong offset");
}

template <typename Io, typename Model>
void VisitDataRecordBody(Io& io, Model& m)
{
    VisitDtmf(io, m.Dtmf);
    ExpectOffset(io, DataRecordOffset::TwoTone);
    VisitTwoTone(io, m.TwoTone);
    ExpectOffset(io, DataRecordOffset::FiveTone);
    VisitFiveTone(io, m.FiveTone);
    ExpectOffset(io, DataRecordOffset::Options);
    VisitFields(io, m.Options, kOptionFields);
    ExpectOffset(io, DataRecordOffset::ScanSettings);
    io(m.ScanSettings);
    io(m.AlertSettings);
    ExpectOffset(io, DataRecordOffset::ChannelCount);
}

template <typename Io, typename Model>
void VisitDataRecordTail(Io& io, Model& m)
{
    io(m.UnusedWord);
    for (auto& e : m.FrequencyList) VisitFields(io, e, kFrequencyListFields);
    ExpectOffset(io, DataRecordOffset::CommuBook);
    for (auto& e : m.Book) VisitFields(io, e, kCommuBookFields);
    io(m.ToneTips);
    ExpectOffset(io, kDataRecordSize);
}

int16_t Word(const DataFileBytes& file, std::size_t at)
{
    // A signed 16-bit little-endian word read without a cursor, used for the header values.
    return static_cast<int16_t>(file[at] | file[at + 1] << 8);
}

std::string StoredText(const DataFileBytes& file, std::size_t at, std::size_t length)
{
    // Takes exactly length bytes starting at at and trims them with TrimmedText.
    return TrimmedText(std::string_view(reinterpret_cast<const char*>(file.data()) + at, length));
}

void PutText(DataFileBytes& file, std::size_t at, std::string_view text, std::size_t width)
{
    // Fills exactly width bytes: the text, then spaces. A 6-character text in 8 bytes gets two
    // trailing spaces, and a longer text is cut at width.
    for (std::size_t i = 0; i < width; ++i)
        file[at + i] = static_cast<uint8_t>(i < text.size() ? text[i] : ' ');
}

}  // namespace

void WriteHeader(DataFileBytes& file, int bandPlanIndex)
{
    PutText(file, DataRecordOffset::ModelName, kModelName, 8);
    // The band plan index is a little-endian word at bytes 8 and 9.
    file[DataRecordOffset::BandPlanIndex] = static_cast<uint8_t>(bandPlanIndex & 0xFF);
    file[DataRecordOffset::BandPlanIndex + 1] = static_cast<uint8_t>((bandPlanIndex >> 8) & 0xFF);
    PutText(file, DataRecordOffset::Version, kFormatVersion, 4);
}

void WriteDataRecord(const EditingModel& model, DataFileBytes& file)
{
    Writer w(file, DataRecordOffset::Dtmf);
    VisitDataRecordBody(w, model);
    // The count goes between the body and the tail as a signed word, mirroring the read in
    // ReadModel.
    const int16_t count = static_cast<int16_t>(model.ChannelCount);
    w(count);
    VisitDataRecordTail(w, model);
}

void WriteChannelEntries(const EditingModel& model, DataFileBytes& file)
{
    // Only entries 0..ChannelCount-1 are written; later slots keep the bytes the file already
    // held.
    for (int i = 0; i < model.ChannelCount; ++i) {
        Writer w(file, kDataRecordSize + kChannelRecordSize * static_cast<std::size_t>(i));
        VisitFields(w, model.ChannelList[static_cast<std::size_t>(i)], kChannelFields);
    }
}

std::string StoredModelName(const DataFileBytes& file) { return StoredText(file, DataRecordOffset::ModelName, 8); }
std::string StoredVersion(const DataFileBytes& file) { return StoredText(file, DataRecordOffset::Version, 4); }
int StoredBandPlanIndex(const DataFileBytes& file) { return Word(file, DataRecordOffset::BandPlanIndex); }
int StoredChannelCount(const DataFileBytes& file) { return Word(file, DataRecordOffset::ChannelCount); }

void ReadModel(const DataFileBytes& file, EditingModel& model)
{
    Reader r(file, DataRecordOffset::Dtmf);
    VisitDataRecordBody(r, model);
    int16_t count = 0;
    // The count is read into a local so that it can be clamped before it indexes ChannelList.
    r(count);
    VisitDataRecordTail(r, model);
    // A count outside the list would index past it; clamp it to what the file can hold.
    model.ChannelCount = std::clamp<int>(count, 0, kMaxChannels);
    // Entry i starts at 10636 + 173 × i, so entry 2 starts at 10982. ExpectOffset then checks that
    // kChannelFields covers exactly 173 bytes.
    for (int i = 0; i < model.ChannelCount; ++i) {
        Reader cr(file, kDataRecordSize + kChannelRecordSize * static_cast<std::size_t>(i));
        VisitFields(cr, model.ChannelList[static_cast<std::size_t>(i)], kChannelFields);
        ExpectOffset(cr, kDataRecordSize + kChannelRecordSize * static_cast<std::size_t>(i + 1));
    }
}

EditingModel ModelOfDataFile(const DataFileBytes& file)
{
    // The header values are taken as stored before the records are read, and the band plan is
    // selected from the stored index.
    EditingModel model;
    model.ModelName = StoredModelName(file);
    model.Version = StoredVersion(file);
    SelectBandPlan(model.Band, StoredBandPlanIndex(file));
    ReadModel(file, model);
    return model;
}

}  // namespace tq8615
