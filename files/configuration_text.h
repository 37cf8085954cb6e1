#pragma once
// The whole configuration as a YAML text: every record of the data file, each field under
// the name users know, in its readable form where it has one. Writing a data file's text
// and reading it back gives the same data file, byte for byte.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/data_file_format.h"
#include "files/field_text.h"

namespace tq8615 {

// The first line of every text: the program and the version of the format.
constexpr int kTextFormatVersion = 1;
std::string TextFirstLine();

// A text larger than this is refused unread: a full configuration takes a few hundred KB.
constexpr std::size_t kMaxTextSize = 2 * 1024 * 1024;

// The English item texts of the language file in `programFolder`/language; without that file
// every list value is written as its stored number, which reads back the same.
EnglishLookup EnglishLanguageFile(const std::filesystem::path& programFolder);

// The text of a data file as a save writes it.
std::string WriteConfigurationText(const DataFileBytes& file, const EnglishLookup& english);

struct TextReadResult {
    std::optional<DataFileBytes> file;  // set when the text has no problem
    std::vector<std::string> problems;  // "line 42, column 12: power 'Hi' is not one of High, Middle, Low"
    std::vector<std::string> notes;     // what was taken from the defaults because the text does not say
};

// Reads a text with every check; a text with any problem gives no data file.
TextReadResult ReadConfigurationText(std::string_view text, const EnglishLookup& english);

// Reads a text file: its size is checked before it is read.
TextReadResult ReadConfigurationTextFile(const std::filesystem::path& path, const EnglishLookup& english);

// True for a file that is a configuration text by its name (.yaml, .yml) or first line.
bool IsConfigurationTextFile(const std::filesystem::path& path);

}  // namespace tq8615
