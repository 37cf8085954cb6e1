// tq8615-radiosim: plays the radio behind the programming cable on a pseudo-terminal.
// Prints the terminal's path; the programmer opens that path as its serial port.
#include "files/atomic_file.h"
#include "radiosim/virtual_radio.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using tq8615::sim::VirtualRadio;

// Written only by the signal handlers and read and cleared by the main loop. volatile sig_atomic_t
// is the type a handler may write.
volatile sig_atomic_t stopRequested = 0;
volatile sig_atomic_t offRequested = 0;
volatile sig_atomic_t nextRequested = 0;
// The handlers only set flags. The loop acts on them, so no radio or file code runs inside a
// handler.
void onSignal(int) { stopRequested = 1; }
void onOffSignal(int) { offRequested = 1; }
void onNextSignal(int) { nextRequested = 1; }

// Command-line settings shared by every line. Identity and fault options go straight into the
// template VirtualRadio in main instead.
struct Options {
    std::string memoryFile;
    std::string infoFile;
    std::string nextMemoryFile;
    std::string linkPath;
    std::string controlFile;
    std::string password;
    // Kept apart from password so that --password with an empty text still calls setPassword.
    // Without the option, setPassword is never called.
    bool passwordGiven = false;
    // Paced means bytes are due one character time apart at baud. Unpaced means everything is due
    // at arrival, with a small gap between reply pieces.
    bool paced = true;
    bool watchStdin = false;
    bool verbose = false;
    int baud = 9600;
    int radios = 1;
};

void usage(std::FILE* to)
{
    std::fputs(
        "usage: tq8615-radiosim [options]\n"
        "Plays a TQ8615 radio with its programming cable on a pseudo-terminal and prints\n"
        "the terminal's path on the first line of standard output.\n"
        "\n"
        "  --model TEXT         model the radio reports (TQ8615)\n"
        "  --version TEXT       version the radio reports (V100)\n"
        "  --band N             band plan index the radio reports (2)\n"
        "  --password TEXT      the radio's programming password (none)\n"
        "  --memory FILE        configuration memory (12960 bytes): loaded when the file\n"
        "                       exists, saved after each session that wrote and at exit\n"
        "  --info FILE          embedded information (256 bytes), loaded and saved alike\n"
        "  --unpaced            send at once instead of at the line's speed\n"
        "  --baud N             line speed used for pacing (9600)\n"
        "  --drop-every N       leave every Nth reply unsent\n"
        "  --corrupt-every N    give every Nth block reply a wrong checksum\n"
        "  --split N            send replies in pieces of N bytes\n"
        "  --garbage-every N    send garbage bytes before every Nth reply\n"
        "  --stop-after N       stop answering after N frames\n"
        "  --corrupt-write N    store the Nth block written with a wrong byte (but acknowledge it)\n"
        "  --off-mid-write N    the Nth radio switches off after its tenth block written\n"
        "  --next-memory FILE   memory of the next radios (blank without it)\n"
        "  --link PATH          also make PATH a symbolic link to the terminal\n"
        "  --watch-stdin        end when standard input closes\n"
        "  --radios N           N radios, each on a terminal of its own (a path a line); radio\n"
        "                       k's serial numbers start at SIM8615k00001 and its memory file\n"
        "                       is FILE.k\n"
        "  --control FILE       one character a radio, 1 on and 0 off: a radio switched from\n"
        "                       off to on is the next radio of its fleet (read when it changes)\n"
        "  --verbose            log every frame on standard error\n"
        "\n"
        "SIGUSR1 switches the radios off; SIGUSR2 switches them on as the next radios of their\n"
        "fleets (the next serial number, memory from --next-memory or blank).\n",
        to);
}

// Returns false and leaves data untouched when the file cannot be opened or is not exactly size
// bytes. The caller's buffer then keeps what it held.
bool loadFile(const std::string& path, uint8_t* data, std::size_t size)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() != size) {
        std::fprintf(stderr, "radiosim: %s is %zu bytes, expected %zu; not loaded\n", path.c_str(), bytes.size(), size);
        return false;
    }
    std::memcpy(data, bytes.data(), size);
    return true;
}

// An empty path means no file was asked for, and nothing is written. A failed write is reported
// but does not stop the simulator.
void saveFile(const std::string& path, const uint8_t* data, std::size_t size)
{
    std::error_code error;
    if (!path.empty() && !tq8615::WriteFileAtomically(path, data, size, error))
        std::fprintf(stderr, "radiosim: cannot write %s: %s\n", path.c_str(), error.message().c_str());
}

// Accepts only a complete decimal number from 0 to 1000000. Trailing text, an empty string,
// overflow and negative numbers fail and leave value unchanged.
bool parseInt(const char* text, int& value)
{
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text, &end, 10);
    if (errno || end == text || *end || v < 0 || v > 1000000)
        return false;
    value = int(v);
    return true;
}

// What the radio side puts on the line: each byte with the moment it is due.
struct Scheduled {
    // The queue keeps these in nondecreasing order, so sendDue can stop at the first byte that is
    // not yet due.
    Clock::time_point due;
    uint8_t byte;
};

// One radio and its terminal: what it has yet to put on the line and the line's clocks.
struct Line {
    VirtualRadio radio;
    std::string memoryFile;
    std::string infoFile;
    std::string path;
    // master is the side this program reads and writes. slave is the programmer's side, held open
    // here until exit.
    int master = -1;
    int slave = -1;
    // Echo and reply bytes waiting to be written, in due order.
    std::deque<Scheduled> out;
    // inClock is when the last received byte has crossed the line. outClock is the latest due time
    // scheduled, so a reply never starts before earlier output.
    Clock::time_point inClock{}, outClock{};
};

// Prints the reason and returns false on any failure; main then ends with status 1.
bool openTerminal(Line& line)
{
    line.master = posix_openpt(O_RDWR | O_NOCTTY);
    if (line.master < 0 || grantpt(line.master) != 0 || unlockpt(line.master) != 0) {
        std::perror("radiosim: pseudo-terminal");
        return false;
    }
    const char* slaveName = ptsname(line.master);
    if (!slaveName) {
        std::perror("radiosim: ptsname");
        return false;
    }
    line.path = slaveName;
    // Holding the terminal open ourselves keeps the line up between the programmer's runs
    // (no hang-up on the master side) and lets us make it raw before anyone opens it.
    line.slave = open(line.path.c_str(), O_RDWR | O_NOCTTY);
    if (line.slave < 0) {
        std::perror("radiosim: open terminal");
        return false;
    }
    termios tio{};
    tcgetattr(line.slave, &tio);
    // Raw mode turns off echo, line buffering and character translation, so protocol bytes pass
    // unchanged both ways.
    cfmakeraw(&tio);
    tcsetattr(line.slave, TCSANOW, &tio);
    // Makes the master nonblocking, so a read or a write to a full buffer returns at once instead
    // of stalling the other lines.
    fcntl(line.master, F_SETFL, fcntl(line.master, F_GETFL) | O_NONBLOCK);
    return true;
}

void switchOnAsNext(Line& line, const Options& opt)
{
    // Starts all zero. A missing or wrong-sized --next-memory file leaves it so, and the radio
    // starts blank.
    std::array<uint8_t, tq8615::sim::kMemorySize> next{};
    if (!opt.nextMemoryFile.empty())
        loadFile(opt.nextMemoryFile, next.data(), next.size());
    line.radio.switchOnAsNext(next);
    // Drops output still pending from the radio before, so none of it reaches the programmer.
    line.out.clear();
    if (opt.verbose)
        std::fprintf(stderr, "radiosim: %s on as radio %d\n", line.path.c_str(), line.radio.radioNumber());
}

// The control file's wishes: a radio switched off or on when its character changed.
void applyControl(std::vector<Line>& lines, const Options& opt, std::string& seen)
{
    std::ifstream in(opt.controlFile);
    std::string wanted;
    std::getline(in, wanted);
    // Returns without touching seen only when reading failed and gave nothing, such as with a
    // missing file. An empty first line that was read still clears seen.
    if (!in && wanted.empty())
        return;
    for (std::size_t k = 0; k < lines.size() && k < wanted.size(); ++k) {
        // A radio with no earlier character counts as on, matching the '1's that controlSeen
        // starts with. For example, changing "11" to "10" switches radio 2 off, and "11" again
        // brings it back as the next radio.
        const char was = k < seen.size() ? seen[k] : '1';
        if (wanted[k] == was)
            continue;
        // Characters other than 0 and 1 change nothing now, but are still recorded in seen.
        if (wanted[k] == '0') {
            lines[k].radio.switchOff();
            lines[k].out.clear();
        } else if (wanted[k] == '1') {
            switchOnAsNext(lines[k], opt);
        }
    }
    seen = wanted;
}

// What arrived from the programmer: each byte reaches the radio at the line's speed, the
// cable echoes it, and the radio's reply follows.
void receive(Line& line, const Options& opt, const uint8_t* buffer, ssize_t n)
{
    // Ten bit times per byte (start bit, eight data bits, stop bit). At 9600 baud, 10e9 / 9600
    // gives 1041666 ns, about 1.04 ms.
    const auto byteTime = std::chrono::nanoseconds(10'000'000'000LL / opt.baud);
    const auto pieceGap = std::chrono::milliseconds(2);  // lets pieces arrive apart when unpaced
    const auto arrivedAt = Clock::now();
    auto schedule = [&](Clock::time_point at, uint8_t b) {
        // A byte is never due before the one queued ahead of it, which keeps the queue ordered.
        at = std::max(at, line.out.empty() ? at : line.out.back().due);
        line.out.push_back({at, b});
        line.outClock = std::max(line.outClock, at);
    };
    // Unpaced, both clocks restart at arrival, so echo and reply are due at once.
    if (!opt.paced)
        line.inClock = line.outClock = arrivedAt;
    for (ssize_t i = 0; i < n; ++i) {
        if (!line.radio.poweredOn())
            continue;  // nothing answers, not even the echo
        if (opt.paced)
            line.inClock = std::max(line.inClock, arrivedAt) + byteTime;
        // The cable's echo of the byte is queued before any reply to it.
        schedule(line.inClock, buffer[i]);
        tq8615::sim::Reply reply;
        // A false result means there is nothing to send for this byte yet.
        if (!line.radio.receive(buffer[i], reply))
            continue;
        if (opt.verbose) {
            std::size_t bytes = 0;
            for (auto& p : reply) bytes += p.size();
            std::fprintf(stderr, "radiosim: %s frame %d answered with %zu bytes\n", line.path.c_str(),
                         line.radio.framesReceived(), bytes);
        }
        // The reply starts after both this byte's arrival and everything already queued. When
        // paced, each reply byte then adds one byte time.
        auto at = std::max(line.inClock, line.outClock);
        bool firstPiece = true;
        for (auto& piece : reply) {
            // Unpaced, each piece after the first is due 2 ms after the one before, so the
            // programmer's reads can see them separately.
            if (!firstPiece && !opt.paced)
                at += pieceGap;
            firstPiece = false;
            for (uint8_t b : piece) {
                if (opt.paced)
                    at += byteTime;
                schedule(at, b);
            }
        }
    }
}

// Puts on the line whatever is due; bytes nobody takes are lost, as on a real line.
void sendDue(Line& line)
{
    const auto now = Clock::now();
    std::vector<uint8_t> due;
    while (!line.out.empty() && line.out.front().due <= now) {
        due.push_back(line.out.front().byte);
        line.out.pop_front();
    }
    if (due.empty())
        return;
    // Bytes the master does not accept are not requeued.
    const ssize_t written = write(line.master, due.data(), due.size());
    if (written < 0 && errno != EAGAIN && errno != EINTR)
        std::perror("radiosim: write");
}

}  // namespace

int main(int argc, char** argv)
{
    Options opt;
    // A template radio: identity and fault options go into it. Each line copies it before its own
    // start number, files and password are applied.
    VirtualRadio radio;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Consumes the next argument. A missing value exits with status 2, as every usage error
        // does.
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "radiosim: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        auto number = [&](int& target) {
            const char* v = value();
            if (!parseInt(v, target)) {
                std::fprintf(stderr, "radiosim: %s: not a number: %s\n", a.c_str(), v);
                std::exit(2);
            }
        };
        if (a == "--model") radio.identity.model = value();
        else if (a == "--version") radio.identity.version = value();
        else if (a == "--band") number(radio.identity.band);
        else if (a == "--password") { opt.password = value(); opt.passwordGiven = true; }
        else if (a == "--memory") opt.memoryFile = value();
        else if (a == "--info") opt.infoFile = value();
        else if (a == "--unpaced") opt.paced = false;
        else if (a == "--baud") number(opt.baud);
        else if (a == "--drop-every") number(radio.faults.dropEvery);
        else if (a == "--corrupt-every") number(radio.faults.corruptEvery);
        else if (a == "--split") number(radio.faults.splitSize);
        else if (a == "--garbage-every") number(radio.faults.garbageEvery);
        else if (a == "--stop-after") number(radio.faults.stopAfter);
        else if (a == "--corrupt-write") number(radio.faults.corruptWrite);
        else if (a == "--off-mid-write") number(radio.faults.offMidWrite);
        else if (a == "--next-memory") opt.nextMemoryFile = value();
        else if (a == "--link") opt.linkPath = value();
        else if (a == "--watch-stdin") opt.watchStdin = true;
        else if (a == "--radios") number(opt.radios);
        else if (a == "--control") opt.controlFile = value();
        else if (a == "--verbose") opt.verbose = true;
        else if (a == "--help" || a == "-h") { usage(stdout); return 0; }
        else {
            std::fprintf(stderr, "radiosim: unknown option %s\n", a.c_str());
            usage(stderr);
            return 2;
        }
    }
    // Checked here because receive divides by baud.
    if (opt.baud <= 0) {
        std::fprintf(stderr, "radiosim: --baud must be positive\n");
        return 2;
    }

    // Radio 9 starts at serial 900001; a tenth radio would need 1000001, which no longer starts
    // with a single digit of its own.
    if (opt.radios < 1 || opt.radios > 9) {
        std::fprintf(stderr, "radiosim: --radios takes 1 to 9\n");
        return 2;
    }

    // Sized once and never grown. The onSessionEnd callbacks below hold references to its
    // elements, which a reallocation would invalidate.
    std::vector<Line> lines(static_cast<std::size_t>(opt.radios));
    for (std::size_t k = 0; k < lines.size(); ++k) {
        Line& line = lines[k];
        line.radio = radio;
        // The radios of a fleet tell their serial numbers apart by their first digit.
        if (opt.radios > 1)
            line.radio.startAs(int(k + 1) * 100000 + 1);
        line.radio.fillSampleInfo();
        // Fleet files get the radio's number as a suffix: --memory mem.bin gives mem.bin.1,
        // mem.bin.2 and so on. A single radio uses the name as given.
        const std::string suffix = opt.radios > 1 ? "." + std::to_string(k + 1) : std::string();
        line.memoryFile = opt.memoryFile.empty() ? std::string() : opt.memoryFile + suffix;
        line.infoFile = opt.infoFile.empty() ? std::string() : opt.infoFile + suffix;
        if (!line.memoryFile.empty())
            loadFile(line.memoryFile, line.radio.memory.data(), line.radio.memory.size());
        // Runs after fillSampleInfo, so a good --info file replaces the sample information, and a
        // missing one leaves it in place.
        if (!line.infoFile.empty())
            loadFile(line.infoFile, line.radio.info.data(), line.radio.info.size());
        if (opt.passwordGiven)
            line.radio.setPassword(opt.password);
        if (!openTerminal(line))
            return 1;
    }
    for (Line& line : lines)
        line.radio.onSessionEnd = [&line](bool wrote) {
            if (wrote)
                saveFile(line.memoryFile, line.radio.memory.data(), line.radio.memory.size());
        };

    if (!opt.linkPath.empty()) {
        // Removes an old link or file first, because symlink fails on an existing path. Only the
        // first radio's terminal is linked.
        unlink(opt.linkPath.c_str());
        if (symlink(lines[0].path.c_str(), opt.linkPath.c_str()) != 0)
            std::fprintf(stderr, "radiosim: cannot link %s: %s\n", opt.linkPath.c_str(), std::strerror(errno));
    }
    // One path per line in radio order, flushed at once so a parent reading the pipe gets them
    // before any traffic.
    for (const Line& line : lines)
        std::printf("%s\n", line.path.c_str());
    std::fflush(stdout);

    // A stop request interrupts the wait; at worst it is seen when the wait times out.
    struct sigaction sa{};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    // sa_flags is zero, so there is no SA_RESTART: a signal during ppoll makes it fail with EINTR,
    // and the loop rechecks the flags at once.
    for (int s : {SIGINT, SIGTERM, SIGHUP})
        sigaction(s, &sa, nullptr);
    sa.sa_handler = onOffSignal;
    sigaction(SIGUSR1, &sa, nullptr);
    sa.sa_handler = onNextSignal;
    sigaction(SIGUSR2, &sa, nullptr);

    // Starts as all '1', so a control file of all '1's changes nothing, while a '0' switches that
    // radio off.
    std::string controlSeen(lines.size(), '1');
    while (!stopRequested) {
        if (offRequested) {
            // Each flag is cleared before the work it asks for, so a signal arriving during that
            // work is kept for the next pass.
            offRequested = 0;
            for (Line& line : lines) {
                line.radio.switchOff();
                line.out.clear();
            }
        }
        if (nextRequested) {
            nextRequested = 0;
            for (Line& line : lines)
                switchOnAsNext(line, opt);
        }
        if (!opt.controlFile.empty())
            applyControl(lines, opt, controlSeen);
        // Due bytes go out before the wait, and the wait below is cut to the earliest pending due
        // time, so output leaves on schedule.
        for (Line& line : lines)
            sendDue(line);

        std::vector<pollfd> fds;
        // fds[k] belongs to lines[k]. Standard input, when watched, comes last, which the checks
        // below rely on.
        for (const Line& line : lines)
            fds.push_back({line.master, POLLIN, 0});
        if (opt.watchStdin)
            fds.push_back({STDIN_FILENO, POLLIN, 0});
        // The control file is looked at often enough for a test to switch radios promptly.
        auto wait = opt.controlFile.empty() ? Clock::duration(std::chrono::seconds(1)) : Clock::duration(std::chrono::milliseconds(50));
        for (const Line& line : lines)
            if (!line.out.empty())
                wait = std::min(wait, std::max(Clock::duration::zero(), line.out.front().due - Clock::now()));
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count();
        const timespec timeout{time_t(ns / 1'000'000'000), long(ns % 1'000'000'000)};
        const int ready = ppoll(fds.data(), fds.size(), &timeout, nullptr);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            std::perror("radiosim: poll");
            break;
        }
        // End of file or an error on standard input ends the program; any other input is read and
        // thrown away.
        if (opt.watchStdin && (fds.back().revents & (POLLIN | POLLHUP))) {
            char sink[256];
            if (read(STDIN_FILENO, sink, sizeof sink) <= 0)
                break;
        }
        for (std::size_t k = 0; k < lines.size(); ++k) {
            if (!(fds[k].revents & POLLIN))
                continue;
            uint8_t buffer[512];
            const ssize_t n = read(lines[k].master, buffer, sizeof buffer);
            // A read of zero bytes or an error is ignored.
            if (n > 0)
                receive(lines[k], opt, buffer, n);
        }
    }

    // Every radio's memory and info are saved on any orderly exit, including after a failed poll.
    // saveFile skips empty file names.
    for (Line& line : lines) {
        saveFile(line.memoryFile, line.radio.memory.data(), line.radio.memory.size());
        saveFile(line.infoFile, line.radio.info.data(), line.radio.info.size());
        close(line.slave);
        close(line.master);
    }
    if (!opt.linkPath.empty())
        unlink(opt.linkPath.c_str());
    return 0;
}
