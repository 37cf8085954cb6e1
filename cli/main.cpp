// tq8615-cli: the data side of the TQ8615 programmer from the command line.
#include "cli/cli.h"

#include <iostream>

using namespace tq8615::cli;

namespace {

// main scans this list in order and runs the first entry whose name equals the first word, so each
// name should appear once.
std::vector<Command> Commands()
{
    return {NewCommand(),   EncodeCommand(), DecodeCommand(), ShowCommand(),  DiffCommand(),
            ReadCommand(),  WriteCommand(),  CloneCommand(),  InfoCommand(),  CsvCommand(),
            BookCommand(),  ExportCommand(), ImportCommand(),
            EpmCommand()};
}

void PrintOverview(std::ostream& out)
{
    out << "usage: tq8615-cli COMMAND [ARGS]\n\ncommands:\n";
    for (const Command& c : Commands())
        out << "  " << c.usage << "\n      " << c.summary << '\n';
    out << "\n'tq8615-cli COMMAND --help' describes one command; 'tq8615-cli --version' prints the\n"
           "version. Exit status 0 on success.\n";
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> words(argv + 1, argv + argc);
    // With no words at all, the overview goes to standard error and the exit status is 2, a usage
    // error; an explicit help request prints it to standard output and exits 0.
    if (words.empty() || words[0] == "--help" || words[0] == "-h" || words[0] == "help") {
        PrintOverview(words.empty() ? std::cerr : std::cout);
        return words.empty() ? 2 : 0;
    }
    if (words[0] == "--version" || words[0] == "-v") {
        std::cout << "tq8615-cli " << TQ8615_VERSION << '\n';
        return 0;
    }
    for (const Command& command : Commands()) {
        if (words[0] != command.name)
            continue;
        Args args;
        // The returned text is empty when the words parsed; otherwise it names the usage error.
        std::string error = ParseArgs({words.begin() + 1, words.end()}, command.valuedOptions, args, command.flags);
        // Help is checked before the error, so a help request prints the command's usage and exits
        // 0 even when other words failed to parse.
        if (args.help) {
            std::cout << "usage: tq8615-cli " << command.usage << "\n  " << command.summary << '\n';
            return 0;
        }
        if (!error.empty()) {  // a usage error, as an unknown command
            Fail(error + "\nusage: tq8615-cli " + command.usage);
            return 2;
        }
        // The command's own result becomes the exit status.
        return command.run(args);
    }
    // Reached only when no command name equals the first word.
    std::cerr << "unknown command '" << words[0] << "'\n";
    PrintOverview(std::cerr);
    return 2;
}
