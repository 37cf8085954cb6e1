/*
 * Builds and appends the lines of the fleet programming log. FleetLogLine formats one radio's
 * line, passing each text column through CsvField. AppendFleetLog reads the whole log, gives an
 * empty one the header or converts a portless one with WithPortColumn, adds the line, and writes
 * everything back through WriteFileAtomically.
 */
#include "files/fleet_log.h"

#include "files/atomic_file.h"
#include "files/backup.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>

namespace tq8615 {

namespace {

// Quotes only a field that holds a comma, a quote or a line break, and doubles each quote inside
// it, so a"b becomes "a""b".
std::string CsvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

constexpr std::string_view kHeaderWithoutPort = "time,serial,result,seconds\n";

// Every line of a log kept without the port column gets an empty port after its time.
std::string WithPortColumn(const std::string& content)
{
    std::string converted = kFleetLogHeader;
    // Skips the old header, since kFleetLogHeader replaces it.
    std::size_t at = kHeaderWithoutPort.size();
    while (at < content.size()) {
        std::size_t end = content.find('\n', at);
        // A last line without a newline is taken to the end of the content.
        end = end == std::string::npos ? content.size() : end + 1;
        std::string line = content.substr(at, end - at);
        // The empty port goes after the time, the first column: "t,123,ok,4.0" becomes
        // "t,,123,ok,4.0". A line with no comma is copied unchanged.
        if (const std::size_t comma = line.find(','); comma != std::string::npos)
            line.insert(comma, ",");
        converted += line;
        at = end;
    }
    return converted;
}

}  // namespace

std::string FleetLogLine(std::time_t started, const std::string& port, const std::string& serial, const std::string& result,
                         double seconds)
{
    std::tm local{};
    localtime_r(&started, &local);
    char when[32];
    std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:%S", &local);
    char duration[32];
    std::snprintf(duration, sizeof duration, "%.1f", seconds);
    return std::string(when) + "," + CsvField(port) + "," + CsvField(serial) + "," + CsvField(result) + "," + duration + "\n";
}

bool AppendFleetLog(const std::filesystem::path& log, const std::string& line, std::string& error)
{
    std::string content;
    if (std::ifstream in{log, std::ios::binary}) {
        std::ostringstream all;
        all << in.rdbuf();
        content = all.str();
    }
    // A missing or unreadable log reads as empty, so it starts with the header.
    if (content.empty())
        content = kFleetLogHeader;
    else if (content.starts_with(kHeaderWithoutPort))
        content = WithPortColumn(content);
    // Content is never empty here; this keeps the new line off the end of a last line that has no
    // newline.
    if (content.back() != '\n')
        content += '\n';
    content += line;
    std::error_code ec;
    // The folder is made first; a failure to make it is not returned from this step.
    if (log.has_parent_path())
        std::filesystem::create_directories(log.parent_path(), ec);
    if (!WriteFileAtomically(log, content.data(), content.size(), ec)) {
        error = ec.message();
        return false;
    }
    return true;
}

std::filesystem::path DefaultFleetLog() { return DefaultBackupFolder().parent_path() / "clone-log.csv"; }

}  // namespace tq8615
