// tq8615-bench: how close a radio read and write come to the time the serial line needs.
// Reads and then writes a fully populated radio through the virtual radio program at 9600
// baud and compares the measured time with the wire time of the bytes that had to travel.
#include "files/document.h"
#include "link/model_link.h"
#include "link/programming_run.h"
#include "link/run_to_end.h"
#include "link/serial_transport.h"
#include "link/write_task.h"
#include "model/image_areas.h"
#include "model/editing_model.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <fstream>
#include <signal.h>

using namespace tq8615;

namespace {

constexpr double kBytesPerSecond = 960.0;  // 9600 baud, 10 bit times a byte

// Counts what the conversation puts on the line: the bytes sent, and every byte received
// beyond their echo (the radio's replies).
class CountingTransport : public Transport {
public:
    explicit CountingTransport(Transport& inner) : inner_(inner)
    {
        inner_.onBytesArrived = [this] { if (onBytesArrived) onBytesArrived(); };
        inner_.onFailure = [this](const QString& why) { if (onFailure) onFailure(why); };
    }
    bool open() override { return inner_.open(); }
    bool isOpen() const override { return inner_.isOpen(); }
    void close() override { inner_.close(); }
    void clear() override { inner_.clear(); }
    bool write(const QByteArray& bytes) override
    {
        sent += bytes.size();
        if (bytes.size() >= 4 && (bytes[0] == 'R' || bytes[0] == 'W')) {
            const int address = (uint8_t(bytes[1]) << 8) | uint8_t(bytes[2]);
            if (!(bytes[0] == 'R' && address == kPasswordBlockAddress && bytes.size() == 4))
                ++blocks;
        }
        return inner_.write(bytes);
    }
    qint64 bytesAvailable() const override { return inner_.bytesAvailable(); }
    QByteArray readAll() override
    {
        QByteArray all = inner_.readAll();
        received += all.size();
        return all;
    }
    void reset() { sent = received = blocks = 0; }

    qint64 sent = 0;
    qint64 received = 0;  // echo included
    int blocks = 0;

private:
    Transport& inner_;
};

// Answers nothing and remembers when each transfer's progress opened and closed, so that the
// time between the conversations of one radio can be told apart from the transfers.
class QuietUi : public RunUi {
public:
    void show(const Message& m) override { last = m.langKey != TextKey{} ? "message " + KeyText(m.langKey) : m.english; }
    bool confirm(const Message&) override { return true; }
    void progressOpened(RunKind) override { marks.push_back(clock.nsecsElapsed()); }
    void progressChanged(int) override {}
    void progressClosed() override { marks.push_back(clock.nsecsElapsed()); }
    std::optional<std::string> askPassword(const std::string&) override { return std::nullopt; }
    bool askRetry(const Message&) override { return false; }
    void showEmbeddedInfo(const EmbeddedInfo&) override {}
    bool confirmStop(const Message&) override { return false; }
    std::string last;
    QElapsedTimer clock;
    std::vector<qint64> marks;  // ns since `clock` started
};

// All 200 channels, every DTMF code and every communication book entry filled.
EditingModel FullModel(int band)
{
    EditingModel model;
    SelectBandPlan(model.Band, band);
    ResetToBuiltInDefaults(model);
    model.ChannelCount = 0;
    for (int n = 1; n <= kMemoryChannels; ++n)
        model.AppendChannel(NewChannelWithFreq(n, DefaultFrequencyText(model.Band, n % 2 ? kUhf : kVhf)));
    for (int n = kVfo1; n <= kRtChannel; ++n)
        model.AppendChannel(NewChannelWithFreq(n, DefaultFrequencyText(model.Band, kUhf)));
    for (std::size_t i = 0; i < model.Dtmf.DtmfCodes.size(); ++i) {
        model.Dtmf.DtmfCodes[i].Digits = std::to_string(1000 + i);
        model.Dtmf.DtmfCodes[i].DigitCount = 4;
    }
    for (std::size_t i = 0; i < model.Book.size(); ++i) {
        model.Book[i].EntryNumber = int16_t(i + 1);
        model.Book[i].CallId = std::to_string(10000 + i);
        model.Book[i].Name = "NAME" + std::to_string(i);
    }
    return model;
}

struct Outcome {
    bool ok = false;
    int blocks = 0;
    qint64 wireBytes = 0;
    double seconds = 0;
};

Outcome Measure(ProgrammingRun& run, CountingTransport& line, const std::function<bool()>& start)
{
    line.reset();
    Outcome outcome;
    QElapsedTimer clock;
    clock.start();
    outcome.ok = RunToEnd(run, start).value_or(false);
    outcome.seconds = double(clock.nsecsElapsed()) / 1e9;
    outcome.blocks = line.blocks;
    // The echo costs no time of its own: it comes back while the frame is sent.
    outcome.wireBytes = line.sent + (line.received - line.sent);
    return outcome;
}

void Print(const char* what, const Outcome& o)
{
    const double limit = double(o.wireBytes) / kBytesPerSecond;
    std::printf("%-6s %4d blocks  %6lld wire bytes  limit %7.3f s  measured %7.3f s  ratio %.3f\n", what, o.blocks,
                static_cast<long long>(o.wireBytes), limit, o.seconds, o.seconds / limit);
}

// One port of the gang: the same write task as a fleet port runs, with the line counted.
struct GangPort {
    explicit GangPort(const QString& path) : serial(path), line(serial), run(line, ui, image, usage), task(run, ui, image) {}
    SerialPortTransport serial;
    CountingTransport line;
    QuietUi ui;
    RadioImage image;
    BlockUsageMap usage{};
    ProgrammingRun run;
    WriteTask task;
};

// Four radios at once, each on a terminal of its own, paced at 9600 baud: serial number,
// write and verify on every port side by side, against one radio alone.
bool Gang(const QString& simulator, EditingModel& model, const RadioImage& full, const QTemporaryDir& dir, double alone)
{
    constexpr int kPorts = 4;
    const QString memory = dir.filePath(QStringLiteral("gang.bin"));
    QProcess radios;
    radios.setProgram(simulator);
    radios.setArguments({QStringLiteral("--radios"), QString::number(kPorts), QStringLiteral("--band"), QStringLiteral("2"),
                         QStringLiteral("--memory"), memory, QStringLiteral("--watch-stdin")});
    radios.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    radios.start();
    std::vector<std::unique_ptr<GangPort>> ports;
    QElapsedTimer wait;
    wait.start();
    while (int(ports.size()) < kPorts && wait.elapsed() < 5000) {
        if (radios.canReadLine())
            ports.push_back(std::make_unique<GangPort>(QString::fromLocal8Bit(radios.readLine()).trimmed()));
        else
            radios.waitForReadyRead(100);
    }
    if (int(ports.size()) < kPorts) {
        std::fprintf(stderr, "cannot start %d radios with %s\n", kPorts, qPrintable(simulator));
        return false;
    }
    WriteTaskOptions options;
    options.readSerial = true;
    QElapsedTimer clock;
    clock.start();
    for (auto& port : ports)
        port->task.start(WriteRequestFor(model), options, false);
    const auto active = [&] { return std::any_of(ports.begin(), ports.end(), [](const auto& p) { return p->task.isActive(); }); };
    while (active())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const double together = double(clock.nsecsElapsed()) / 1e9;
    radios.terminate();
    radios.waitForFinished(5000);

    // Every radio holds the configuration in every block its write sent.
    bool ok = true;
    for (int k = 0; k < kPorts; ++k) {
        GangPort& port = *ports[std::size_t(k)];
        RadioImage held;
        std::ifstream in((memory + QStringLiteral(".%1").arg(k + 1)).toStdString(), std::ios::binary);
        in.read(reinterpret_cast<char*>(held.bytes().data()), kImageSize);
        const ImageMismatch mismatch = FindMismatch(full, held, port.run.planner().plannedBlocks(kImageEndAddress));
        if (!port.task.result().ok || !in || !mismatch.empty()) {
            std::fprintf(stderr, "radio %d: %s %s\n", k + 1, port.ui.last.c_str(), mismatch.text().c_str());
            ok = false;
        }
    }
    std::printf("gang of %d radios at once (serial number, write, verify): %.1f s, one radio alone %.1f s, ratio %.3f\n",
                kPorts, together, alone, together / alone);
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString simulator = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tq8615-radiosim"));
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("--radiosim") && i + 1 < args.size()) {
            simulator = args[++i];
        } else {
            std::fprintf(stderr, "usage: tq8615-bench [--radiosim PATH]\n");
            return 2;
        }
    }

    const int band = 2;
    EditingModel model = FullModel(band);
    RadioImage full;
    BlockUsageMap usage;
    CollectingSink encodeMessages;
    if (!EncodeModelToImage(model, full, usage, encodeMessages)) {
        std::fprintf(stderr, "the benchmark model does not encode: %s\n",
                     encodeMessages.messages.empty() ? "" : encodeMessages.messages.front().english.c_str());
        return 1;
    }
    QTemporaryDir dir;
    const QString memory = dir.filePath(QStringLiteral("memory.bin"));
    {
        std::ofstream out(memory.toStdString(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(full.bytes().data()), kImageSize);
    }

    QProcess radio;
    radio.setProgram(simulator);
    radio.setArguments({QStringLiteral("--band"), QString::number(band), QStringLiteral("--memory"), memory,
                        QStringLiteral("--watch-stdin")});
    radio.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    radio.start();
    if (!radio.waitForStarted(5000) || !radio.waitForReadyRead(5000)) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(simulator));
        return 1;
    }
    const QString path = QString::fromLocal8Bit(radio.readLine()).trimmed();

    SerialPortTransport serial(path);
    CountingTransport line(serial);
    QuietUi ui;
    RadioImage image;
    ProgrammingRun run(line, ui, image, usage);

    std::printf("TQ8615 link benchmark: 200 channels, paced virtual radio at 9600 baud on %s\n", qPrintable(path));
    const Outcome read = Measure(run, line, [&] { return run.startRead({}); });
    const bool readBack = image == full;
    const Outcome write = Measure(run, line, [&] { return run.startWrite(WriteRequestFor(model)); });

    Print("read", read);
    Print("write", write);
    Outcome total{read.ok && write.ok, read.blocks + write.blocks, read.wireBytes + write.wireBytes,
                  read.seconds + write.seconds};
    Print("total", total);

    // A fleet: five radios one after the other, each with its serial number read, the write
    // and the read-back that verifies it. The radio program plays the next radio on SIGUSR2.
    constexpr int kFleet = 5;
    WriteTask task(run, ui, image);
    Outcome clone{true, 0, 0, 0};
    for (int n = 0; n < kFleet; ++n) {
        if (n > 0)
            ::kill(pid_t(radio.processId()), SIGUSR2);
        WriteTaskOptions options;
        options.readSerial = true;
        line.reset();
        ui.marks.clear();
        ui.clock.start();
        QElapsedTimer clock;
        clock.start();
        clone.ok = RunTaskToEnd(task, [&] { return task.start(WriteRequestFor(model), options, false); }).value_or(false)
            && clone.ok;
        clone.seconds += double(clock.nsecsElapsed()) / 1e9;
        clone.blocks += line.blocks;
        clone.wireBytes += line.sent + (line.received - line.sent);
        if (n == 0 && ui.marks.size() == 4) {
            // Where one radio's time goes: the serial number, the write, the verify, and the
            // steps between them.
            const auto s = [&](std::size_t i) { return double(ui.marks[i]) / 1e9; };
            std::printf("radio 1: serial number and first handshake %.3f s, write %.3f s, between %.3f s, verify %.3f s, end %.3f s\n",
                        s(0), s(1) - s(0), s(2) - s(1), s(3) - s(2), double(ui.clock.nsecsElapsed()) / 1e9 - s(3));
        }
    }
    std::printf("clone of %d radios (serial number, write, verify), %.1f s a radio:\n", kFleet, clone.seconds / kFleet);
    Print("clone", clone);

    radio.terminate();
    radio.waitForFinished(5000);
    if (!clone.ok) {
        std::fprintf(stderr, "clone failed: %s\n", ui.last.c_str());
        return 1;
    }
    const double alone = clone.seconds / kFleet;
    if (!Gang(simulator, model, full, dir, alone))
        return 1;
    if (!read.ok || !write.ok || !readBack) {
        std::fprintf(stderr, "benchmark run failed: %s%s\n", ui.last.c_str(), readBack ? "" : " (image read back differs)");
        return 1;
    }
    return 0;
}
