/*
 * Keeps the editing model of one document and a snapshot of its file bytes. A snapshot is rebuilt
 * from the model by writing the header, the data record and the channel entries over the previous
 * snapshot, so any bytes the model does not hold survive. Opening, loading defaults and accepting
 * a radio read all end by taking a snapshot, and IsModelModified compares a fresh rebuild with it.
 * Saving writes the rebuilt bytes and makes them the new snapshot.
 */
#include "files/document.h"
#include "files/atomic_file.h"
#include "model/channel_repair.h"

#include <cstring>
#include <fstream>
#include <system_error>

namespace tq8615 {
// Refuses a file whose size is not exactly kDataFileSize, or that cannot be sized, and then
// requires every byte to be read.
bool ReadDataFileBytes(const std::filesystem::path& path, DataFileBytes& bytes)
{
    std::error_code ec;
    if (std::filesystem::file_size(path, ec) != kDataFileSize || ec)
        return false;
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return in.gcount() == static_cast<std::streamsize>(bytes.size());
}

Document::Document(std::filesystem::path programFolder) : programFolder_(std::move(programFolder)) {}

DataFileBytes Document::SnapshotOfModel() const
{
    // Starts from snapshot_, so unused channel slots and other bytes outside the model keep their
    // content.
    DataFileBytes bytes = snapshot_;
    WriteHeader(bytes, Model.Band.BandPlanIndex);
    WriteDataRecord(Model, bytes);
    WriteChannelEntries(Model, bytes);
    return bytes;
}

DataFileBytes Document::FileBytes() const { return SnapshotOfModel(); }

void Document::TakeSnapshot() { snapshot_ = SnapshotOfModel(); }

// True when rebuilding from the model changes any byte of the snapshot.
bool Document::IsModelModified() const { return SnapshotOfModel() != snapshot_; }

void Document::RestoreSnapshot()
{
    // Rereads the whole model from snapshot_, with the header values first.
    Model.ModelName = StoredModelName(snapshot_);
    Model.Version = StoredVersion(snapshot_);
    SelectBandPlan(Model.Band, StoredBandPlanIndex(snapshot_));
    ReadModel(snapshot_, Model);
}

// Starts from the built-in defaults. It then loads the Init file named after the model and band
// plan if that file exists, or the general default file otherwise. If the Init file fails to load,
// the built-in defaults stand.
void Document::BuildDefaultModel(int bandPlanIndex)
{
    untitled_ = true;
    CurrentFileName = kUntitledFileName;
    CommuBookFileName = "new.cb";
    SelectBandPlan(Model.Band, bandPlanIndex);
    ResetToBuiltInDefaults(Model);
    const auto init = programFolder_ / "Init";
    const auto bandFile = init / (Model.ModelName + "_" + std::to_string(bandPlanIndex) + ".dat");
    std::error_code ec;
    if (std::filesystem::exists(bandFile, ec))
        LoadBandDefaultFile(bandFile);
    else
        LoadDefaultFile(init / "TQ8615_1.dat");
}

void Document::LoadDefaultFile(const std::filesystem::path& path)
{
    DataFileBytes bytes{};
    if (path.empty() || !ReadDataFileBytes(path, bytes)) {
        TakeSnapshot();  // the built-in defaults stand
        return;
    }
    // The header is rewritten with the current band before the bytes become the snapshot, so the
    // model keeps the chosen band plan whatever band the file holds.
    WriteHeader(bytes, Model.Band.BandPlanIndex);
    snapshot_ = bytes;
    RestoreSnapshot();
    // The defaults come on top of the file's channels, but never as a second entry of a
    // channel number the file already has.
    EditingModel defaults;
    defaults.Band = Model.Band;
    defaults.ChannelCount = 0;
    AddDefaultChannels(defaults);
    for (int i = 0; i < defaults.ChannelCount; ++i) {
        const ChannelRecord& r = defaults.ChannelList[static_cast<std::size_t>(i)];
        if (!Model.ChannelExists(r.ChannelNumber))
            Model.AppendChannel(r);
    }
    TakeSnapshot();
}

// Unlike LoadDefaultFile, this keeps the file's own header and band and adds no default channels.
// A file whose band plan is not known is ignored, and the built-in defaults stand.
void Document::LoadBandDefaultFile(const std::filesystem::path& path)
{
    DataFileBytes bytes{};
    if (!ReadDataFileBytes(path, bytes) || !IsKnownBandPlan(StoredBandPlanIndex(bytes))) {
        TakeSnapshot();
        return;
    }
    snapshot_ = bytes;
    RestoreSnapshot();
    TakeSnapshot();  // the header as the program writes it, so a clean load is unmodified
}

// Checks, in order, that the file can be sized, has the exact size and can be read, and that its
// model name, version and band plan are the expected ones. Each failure shows its message and
// leaves the model unchanged.
bool Document::OpenDataFile(const std::filesystem::path& path, MessageSink& sink)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        sink.show(FileErrorMessage());
        return false;
    }
    if (size != kDataFileSize) {
        sink.show(Message::Fixed("File Data Error!", Message::Icon::Error));
        return false;
    }
    DataFileBytes bytes{};
    if (!ReadDataFileBytes(path, bytes)) {
        sink.show(FileErrorMessage());
        return false;
    }
    if (StoredModelName(bytes) != kModelName) {
        sink.show(Message::Fixed("Model Error!", Message::Icon::Error));
        return false;
    }
    if (StoredVersion(bytes) != kFormatVersion) {
        sink.show(Message::Fixed("Version Error!", Message::Icon::Error));
        return false;
    }
    // A band the program does not know would leave no frequency limits to check against.
    if (!IsKnownBandPlan(StoredBandPlanIndex(bytes))) {
        sink.show(Message::Fixed("File Data Error!", Message::Icon::Error));
        return false;
    }
    snapshot_ = bytes;
    RestoreSnapshot();
    // A header spelled differently ("TQ8615" and NULs) is the same data: compare later
    // edits with the header as a save writes it.
    TakeSnapshot();
    CurrentFileName = path.string();
    untitled_ = false;
    return true;
}

bool Document::SaveDataFile(MessageSink& sink) { return SaveDataFile(CurrentFileName, sink); }

// The snapshot and file name change only after the write succeeds, so a failed save leaves the
// document modified as it was.
bool Document::SaveDataFile(const std::filesystem::path& path, MessageSink& sink)
{
    const DataFileBytes bytes = SnapshotOfModel();
    std::error_code error;
    if (!WriteFileAtomically(path, bytes.data(), bytes.size(), error)) {
        sink.show(FileErrorMessage(path.string(), error.message()));
        return false;
    }
    snapshot_ = bytes;
    CurrentFileName = path.string();
    untitled_ = false;
    return true;
}

// After decoding and channel repair, the model is untitled and its repaired state becomes the
// snapshot, so it reads as unmodified until it is edited.
void Document::AcceptRadioRead(int bandPlanIndex, RadioImage& image, MessageSink& sink)
{
    AdoptRadioBand(Model, bandPlanIndex);
    DecodeImageToModel(Model, image);
    if (const auto repaired = RepairDecodedChannels(Model); !repaired.empty())
        sink.show(RepairedChannelsMessage(repaired));
    untitled_ = true;
    CurrentFileName = kUntitledFileName;
    TakeSnapshot();
}

}  // namespace tq8615
