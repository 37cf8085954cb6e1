/*
 * Registers import, which reads a YAML configuration text and saves it as a data file. Every
 * problem, each prefixed with the input path, and every note are printed before the outcome is
 * decided. The output is written only when the reader returns a file.
 */
#include "cli/cli.h"
#include "cli/output_file.h"
#include "files/configuration_text.h"

#include <iostream>

namespace tq8615::cli {

namespace {
constexpr const char* kUsage = "import FILE.yaml -o FILE.dat";
}

Command ImportCommand()
{
    return {"import", kUsage,
            "a configuration text as a data file; every problem is listed with its line, and a text with any "
            "problem writes nothing",
            {"-o"}, [](const Args& args) {
                const auto out = args.option("-o");
                if (!out || args.positional.size() != 1)
                    return Fail(std::string("usage: tq8615-cli ") + kUsage);
                const std::filesystem::path in = args.positional[0];
                if (auto problem = OutputProblem(*out, in))
                    return Fail(*problem);
                // Problems and notes are printed whether or not a file came out.
                const TextReadResult result = ReadConfigurationTextFile(in, EnglishLanguageFile(ProgramFolder()));
                for (const std::string& problem : result.problems)
                    std::cerr << in.string() << ": " << problem << '\n';
                for (const std::string& note : result.notes)
                    std::cerr << "note: " << note << '\n';
                // No file means nothing is written and the exit code is 1.
                if (!result.file)
                    return 1;
                return SaveOutput(*out, result.file->data(), result.file->size()) ? 0 : 1;
            }};
}

}  // namespace tq8615::cli
