/*
 * Turns the words after a subcommand into positional arguments, options and a help flag, and
 * supplies the helpers that every command shares. These are the program folder, English text
 * looked up in a language file beside the program, a sink that prints messages on standard error,
 * a band plan check and a failure printer. EnglishText finds its file through ProgramFolder, and
 * StderrSink uses EnglishText for keyed messages.
 */
#include "cli/cli.h"
#include "files/ini_file.h"
#include "model/memory_map.h"

#include <iostream>
#include <system_error>

namespace tq8615::cli {

// A flag is stored with an empty value, so for a flag this gives an empty string, not nullopt.
std::optional<std::string> Args::option(const std::string& name) const
{
    auto it = options.find(name);
    if (it == options.end())
        return std::nullopt;
    return it->second;
}

std::vector<std::string> Args::values(const std::string& name) const
{
    auto it = all.find(name);
    return it == all.end() ? std::vector<std::string>{} : it->second;
}

std::string ParseArgs(const std::vector<std::string>& words, const std::vector<std::string>& valued, Args& args,
                      const std::vector<std::string>& flags)
{
    // --help anywhere only sets help and parsing goes on. A lone "-" counts as positional. A
    // valued option always takes the next word, so "--port --verify" makes "--verify" the port.
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w == "--help" || w == "-h") {
            args.help = true;
        } else if (std::find(flags.begin(), flags.end(), w) != flags.end()) {
            // Flags go into options only and not into all, so values() of a flag is empty.
            args.options[w] = {};
        } else if (w.starts_with("-") && w.size() > 1) {
            if (std::find(valued.begin(), valued.end(), w) == valued.end())
                return "unknown option " + w;
            if (i + 1 >= words.size())
                return "option " + w + " needs a value";
            args.options[w] = words[++i];
            args.all[w].push_back(words[i]);
        } else {
            args.positional.push_back(w);
        }
    }
    return {};
}

std::filesystem::path ProgramFolder()
{
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

std::string EnglishText(TextKey key)
{
    // The file is loaded on the first call only, and every later call reuses it.
    static const IniFile file = [] {
        IniFile ini;
        ini.load(ProgramFolder() / "language" / "english.ini");
        return ini;
    }();
    return file.value(SectionName(SectionOf(key)), KeyText(key)).value_or("");
}

void StderrSink::show(const Message& message)
{
    // A default TextKey means "no key", and english is then used as it is. An empty lookup falls
    // back to "message " plus the key text. A keyed message that also has english prints that
    // english on a second line.
    const bool keyed = message.langKey != TextKey{};
    std::string text = keyed ? EnglishText(message.langKey) : message.english;
    if (text.empty())
        text = "message " + KeyText(message.langKey);
    if (keyed && !message.english.empty())
        text += "\n" + message.english;
    std::cerr << text << '\n';
}

std::optional<int> BandOption(const Args& args, int fallback)
{
    auto band = args.option("--band");
    if (!band)
        return fallback;
    // Only a single character is accepted, so "12" or an empty value is rejected before
    // IsKnownBandPlan is asked.
    if (band->size() == 1 && IsKnownBandPlan((*band)[0] - '0'))
        return (*band)[0] - '0';
    std::cerr << "band plan must be 0, 1 or 2\n";
    return std::nullopt;
}

// Returns 1 so that a command can end with "return Fail(...)".
int Fail(const std::string& message)
{
    std::cerr << message << '\n';
    return 1;
}

}  // namespace tq8615::cli
