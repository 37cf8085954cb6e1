/*
 * Registers the clone command, which writes one data file into radio after radio on one or more
 * serial ports at the same time. Each port gets a Port that pairs a terminal user with a
 * FleetStation, whose loop waits for a radio, writes it, reports it and waits for its removal. The
 * command prints from the loop's signals and appends one log line per radio. All ports share a
 * RadioBudget from --count, the log-failure flag and a stop routine, and a timer turns SIGINT or
 * SIGTERM into stopping every loop. Qt events are pumped until no loop runs, and the exit code is
 * 1 if the log or any radio failed.
 */
#include "cli/link_cli.h"
#include "files/document.h"
#include "files/fleet_log.h"
#include "link/fleet_station.h"
#include "link/model_link.h"
#include "link/serial_transport.h"

#include <QTimer>

#include <algorithm>
#include <csignal>
#include <iostream>

namespace tq8615::cli {

namespace {

constexpr const char* kUsage =
    "clone FILE.dat --port PORT [--port PORT ...] [--verify] [--count N] --log LOG.csv [--password TEXT] [--retries N]";

// The handler only sets a sig_atomic_t. The timer below checks it from the event loop, so the
// loops are stopped outside the signal handler.
volatile std::sig_atomic_t stopAsked = 0;
void OnStop(int) { stopAsked = 1; }

// One port of the fleet, with the terminal as its user.
struct Port {
    explicit Port(const std::string& name, int retries)
        : ui(retries, name),
          station(QString::fromStdString(name), std::make_unique<SerialPortTransport>(QString::fromStdString(name)),
                  std::make_unique<SerialPortTransport>(QString::fromStdString(name)), ui)
    {
    }
    // Must stay declared before station: members are built in declaration order, and station is
    // handed ui in the constructor.
    TerminalRunUi ui;
    FleetStation station;
};

// 0 means no limit and goes to RadioBudget as it is. At most six digits keeps stoi in range, "0"
// is rejected and "007" gives 7.
std::optional<int> CountOption(const Args& args)
{
    auto n = args.option("--count");
    if (!n)
        return 0;  // no limit
    if (n->empty() || n->size() > 6 || n->find_first_not_of("0123456789") != std::string::npos || std::stoi(*n) < 1) {
        Fail("--count needs a number of 1 or more");
        return std::nullopt;
    }
    return std::stoi(*n);
}

}  // namespace

Command CloneCommand()
{
    return {"clone", kUsage,
            "write the data file into radio after radio, on every port given at once: wait for a radio, write (and "
            "verify), log time, port, serial number, result and duration, wait for it to go; --count counts the radios "
            "of all ports; Ctrl+C ends every port between radios",
            {"--port", "--password", "--retries", "--count", "--log"}, [](const Args& args) {
                auto log = args.option("--log");
                // Usage and option errors exit with 2; failures while running exit with 1.
                if (args.positional.size() != 1 || !log || log->empty()) {
                    Fail(std::string("usage: tq8615-cli ") + kUsage);
                    return 2;
                }
                // Supplies --password and --retries and checks that some --port is given. The
                // ports actually used come from every --port value below.
                auto options = ParseRadioOptions(args);
                const auto count = CountOption(args);
                if (!options || !count)
                    return 2;
                std::vector<std::string> portNames;
                // Duplicates are compared after resolution, so two spellings that resolve to the
                // same port are also refused.
                for (const std::string& given : args.values("--port")) {
                    auto port = ResolvePort(given);
                    if (!port)
                        return 2;
                    if (std::find(portNames.begin(), portNames.end(), *port) != portNames.end()) {
                        Fail("the port " + *port + " is given twice");
                        return 2;
                    }
                    portNames.push_back(*port);
                }
                Document doc(ProgramFolder());
                StderrSink sink;
                if (!doc.OpenDataFile(args.positional[0], sink))
                    return 1;
                // Kept until the command returns, because the serial ports and the loops need the
                // event loop.
                const auto app = EnsureEventLoop();

                // Several ports name themselves in every line; one port talks as before.
                const bool several = portNames.size() > 1;
                // Each Port stays at a fixed address on the heap: station holds a reference to ui,
                // and the lambdas below capture &p->ui.
                std::vector<std::unique_ptr<Port>> ports;
                for (const std::string& name : portNames)
                    ports.push_back(std::make_unique<Port>(name, options->retries));
                RadioBudget budget(*count);
                bool logFailed = false;
                // Used both on a failed log append and on Ctrl+C. It stops every port, not just
                // the one that asked.
                const auto stopAll = [&] {
                    for (auto& p : ports)
                        p->station.loop.stop();
                };
                // Sums over all ports, so the printed counts and the exit code cover the whole
                // fleet.
                const auto totals = [&] {
                    int done = 0, failed = 0;
                    for (auto& p : ports) {
                        done += p->station.loop.done();
                        failed += p->station.loop.failed();
                    }
                    return std::pair{done, failed};
                };
                for (auto& p : ports) {
                    FleetStation& s = p->station;
                    if (options->password)
                        s.run.setEnteredPassword(*options->password);
                    const std::string name = s.port.toStdString();
                    const std::string who = several ? name + ": " : std::string();
                    QObject::connect(&s.loop, &FleetLoop::waitingForRadio, [name] {
                        std::cerr << "Waiting for a radio on " << name << " (Ctrl+C ends)\n";
                    });
                    QObject::connect(&s.loop, &FleetLoop::portMissing, [name] {
                        std::cerr << "The port " << name << " is gone: waiting for it to come back\n";
                    });
                    // Assigning a fresh TerminalRunUi resets retriesLeft_, so --retries N gives
                    // each radio N Retry answers.
                    QObject::connect(&s.loop, &FleetLoop::writing, [&ui = p->ui, retries = options->retries, name, who](int number) {
                        ui = TerminalRunUi(retries, name);  // each radio gets the Retry answers anew
                        std::cerr << who << "Radio " << number << ": writing\n";
                    });
                    // Captures log, logFailed, stopAll and totals by reference. These live until
                    // the command returns, which happens only after every loop has stopped.
                    QObject::connect(&s.loop, &FleetLoop::radioFinished, [&, name](const FleetRadio& radio) {
                        const std::string line = FleetLogLine(radio.started, name, radio.serial, radio.result, radio.seconds);
                        // The line goes to standard output and to the log file. If the append
                        // fails, every port is stopped and the exit code becomes 1.
                        std::cout << line << std::flush;
                        std::string error;
                        if (!AppendFleetLog(*log, line, error)) {
                            std::cerr << "cannot write the log " << *log << ": " << error << '\n';
                            logFailed = true;
                            stopAll();
                        }
                        const auto [done, failed] = totals();
                        std::cerr << done << " done, " << failed << " failed\n";
                    });
                    QObject::connect(&s.loop, &FleetLoop::waitingForRemoval, [who] {
                        std::cerr << who << "Switch the radio off or unplug it for the next one\n";
                    });
                }

                // Cleared before the handlers are installed, because the flag is static and would
                // otherwise keep a stop from an earlier run in the same process.
                stopAsked = 0;
                std::signal(SIGINT, OnStop);
                std::signal(SIGTERM, OnStop);
                QTimer watch;
                QObject::connect(&watch, &QTimer::timeout, [&] {
                    if (stopAsked)
                        stopAll();
                });
                // Checks for a stop request every 100 ms.
                watch.start(100);
                WriteTaskOptions writeOptions;
                writeOptions.verify = args.option("--verify").has_value();
                for (auto& p : ports)
                    p->station.loop.start([&] { return WriteRequestFor(doc.Model); }, writeOptions, budget);
                const auto running = [&] {
                    return std::any_of(ports.begin(), ports.end(), [](const auto& p) { return p->station.loop.isRunning(); });
                };
                // Each pass waits up to 50 ms for events and then checks again. The wait ends once
                // every loop has stopped.
                while (running())
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
                // Default handling is restored, so a later Ctrl+C ends the process as usual.
                std::signal(SIGINT, SIG_DFL);
                std::signal(SIGTERM, SIG_DFL);
                return logFailed || totals().second > 0 ? 1 : 0;
            }, {"--verify"}};
}

}  // namespace tq8615::cli
