/*
 * Loads a configuration from a radio image, a configuration text or a data file, and compares two
 * loaded configurations. LoadConfiguration picks the kind of file in a fixed order: image size
 * first, then text by name or first line, and anything else is opened as a data file through a
 * Document. When either side came from an image, CompareLoaded encodes the data-file side into an
 * image and decodes it back with DecodeAsRead. Both sides then pass through the same decoder
 * before CompareConfigurations sees them.
 */
#include "files/configuration_compare.h"

#include "files/configuration_text.h"
#include "files/document.h"

#include <fstream>
#include <system_error>

namespace tq8615 {

namespace {

// A read from a radio: what the image holds over a fresh model, so two images, or an image
// and a data file as written, meet on the same ground.
EditingModel DecodeAsRead(RadioImage& image, int band)
{
    // The image is applied over a fresh default model of `band`, not over any configuration loaded
    // elsewhere.
    Document doc;
    doc.BuildDefaultModel(band);
    CollectingSink repairs;  // values a radio may hold outside the tables are compared as read
    // The sink is local, so whatever the read collects in it is dropped when this function returns
    // and reaches no user.
    doc.AcceptRadioRead(band, image, repairs);
    return doc.Model;
}

}  // namespace

bool IsRadioImageFile(const std::filesystem::path& path)
{
    std::error_code ec;
    // On failure file_size sets `ec` instead of throwing, and `!ec` makes a missing or unsizable
    // path count as no image. Only a file of exactly kImageSize bytes counts.
    return std::filesystem::file_size(path, ec) == kImageSize && !ec;
}

std::optional<RadioImage> ReadRadioImageFile(const std::filesystem::path& path, MessageSink& sink)
{
    RadioImage image;
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened reads nothing, so gcount is 0 and the check below reports it.
    // Bytes past kImageSize are never read.
    file.read(reinterpret_cast<char*>(image.bytes().data()), kImageSize);
    if (file.gcount() != kImageSize) {
        sink.show(FileErrorMessage(path.string(), "cannot be read"));
        return std::nullopt;
    }
    return image;
}

std::optional<Configuration> LoadConfiguration(const std::filesystem::path& path, int imageBand,
                                               const std::filesystem::path& programFolder, MessageSink& sink)
{
    // The size test comes first, so a file named .yaml that happens to be exactly kImageSize bytes
    // long is taken as a radio image.
    if (IsRadioImageFile(path)) {
        auto image = ReadRadioImageFile(path, sink);
        if (!image)
            return std::nullopt;
        return Configuration{DecodeAsRead(*image, imageBand), true};
    }
    if (IsConfigurationTextFile(path)) {
        // Each problem goes to the sink as an error prefixed with the path. The text's notes are
        // not passed on.
        const TextReadResult text = ReadConfigurationTextFile(path, EnglishLanguageFile(programFolder));
        for (const std::string& problem : text.problems)
            sink.show(Message::Fixed(path.string() + ": " + problem, Message::Icon::Error));
        // A text with any problem yields no data file, so this only returns after its problems
        // have been shown.
        if (!text.file)
            return std::nullopt;
        return Configuration{ModelOfDataFile(*text.file), false};
    }
    // Any other file goes to the Document's data-file loader, which reports its own failures to
    // `sink`.
    Document doc(programFolder);
    if (!doc.OpenDataFile(path, sink))
        return std::nullopt;
    return Configuration{doc.Model, false};
}

std::optional<EditingModel> AsWrittenToRadio(const EditingModel& model, MessageSink& sink)
{
    EditingModel copy = model;  // the encoders repair what they write
    RadioImage image;
    // The block usage the encoder fills is not looked at afterwards; only the image is decoded.
    BlockUsageMap usage{};
    if (!EncodeModelToImage(copy, image, usage, sink))
        return std::nullopt;
    // Decoded with the model's own band plan, so the read-back uses the same band plan the model
    // was encoded with.
    return DecodeAsRead(image, model.Band.BandPlanIndex);
}

std::optional<std::vector<Difference>> CompareLoaded(const Configuration& left, const Configuration& right,
                                                     MessageSink& sink, CompareScope scope)
{
    // `scope` is a copy, so forcing radio-only fields here leaves the caller's scope unchanged.
    scope.radioFieldsOnly = scope.radioFieldsOnly || left.fromImage || right.fromImage;
    if (!scope.radioFieldsOnly)
        return CompareConfigurations(left.model, right.model, scope);
    auto asHeld = [&sink](const Configuration& side) {
        // An image side is already decoded and is used as is; a data-file or text side goes
        // through encode and read-back. For example, with an image on the left and a data file on
        // the right, only the right side is re-encoded.
        return side.fromImage ? std::optional<EditingModel>(side.model) : AsWrittenToRadio(side.model, sink);
    };
    const auto l = asHeld(left);
    // The left side fails first, so the right side is never encoded and the sink gets at most one
    // encoder message.
    if (!l)
        return std::nullopt;
    const auto r = asHeld(right);
    if (!r)
        return std::nullopt;
    return CompareConfigurations(*l, *r, scope);
}

}  // namespace tq8615
