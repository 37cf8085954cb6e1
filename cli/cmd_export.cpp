/*
 * Registers export, which turns a data file or a raw radio image into a YAML configuration text.
 * An image is taken into a default model of the band plan as if it had just been read from a
 * radio. A data file is opened directly, and either way the document's file bytes are written out
 * as text with English names.
 */
#include "cli/cli.h"
#include "cli/output_file.h"
#include "files/configuration_compare.h"
#include "files/configuration_text.h"

namespace tq8615::cli {

namespace {
constexpr const char* kUsage = "export FILE.dat|IMAGE.bin [--band N] -o FILE.yaml";
}

Command ExportCommand()
{
    return {"export", kUsage,
            "the whole configuration of a data file, or of a radio image as read from a radio of band plan N "
            "(default 2), as a YAML text",
            {"--band", "-o"}, [](const Args& args) {
                // The band is checked before the usage, so a bad --band prints its own message and
                // returns 2. Without --band the plan is 2.
                const auto band = BandOption(args, 2);
                const auto out = args.option("-o");
                if (!band)
                    return 2;
                if (!out || args.positional.size() != 1)
                    return Fail(std::string("usage: tq8615-cli ") + kUsage);
                const std::filesystem::path in = args.positional[0];
                // The output is checked against the input before anything is read.
                if (auto problem = OutputProblem(*out, in))
                    return Fail(*problem);
                StderrSink sink;
                Document doc(ProgramFolder());
                if (IsRadioImageFile(in)) {
                    auto image = ReadRadioImageFile(in, sink);
                    if (!image)
                        return 1;
                    // The default model of the band comes first, and AcceptRadioRead then takes
                    // the image for that same band.
                    doc.BuildDefaultModel(*band);
                    doc.AcceptRadioRead(*band, *image, sink);
                } else if (!doc.OpenDataFile(in, sink)) {
                    return 1;
                }
                const std::string text = WriteConfigurationText(doc.FileBytes(), EnglishLanguageFile(ProgramFolder()));
                return SaveOutput(*out, text.data(), text.size()) ? 0 : 1;
            }};
}

}  // namespace tq8615::cli
