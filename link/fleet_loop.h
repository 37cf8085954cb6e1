#pragma once
// Programming a fleet: one configuration into radio after radio on one port. Waits for a
// radio to answer, runs the write task (serial number, write, verify), reports the radio,
// then waits for it to go before the next. Event driven, for the window and the command line
// alike; the loops of several ports run side by side and share a budget of radios.
#include "link/radio_probe.h"
#include "link/write_task.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <ctime>
#include <functional>
#include <string>

namespace tq8615 {

struct FleetRadio {
    int number = 0;           // 1 for the first radio of the loop
    std::time_t started = 0;
    std::string serial;
    bool ok = false;
    std::string result;       // "verified", "written", "failed", "verify failed: ..."
    double seconds = 0;
};

// How many radios the loops of a fleet may still start, over all their ports.
class RadioBudget : public QObject {
    Q_OBJECT
public:
    // `count` radios; 0 for no limit.
    explicit RadioBudget(int count = 0, QObject* parent = nullptr) : QObject(parent), left_(count), unlimited_(count == 0) {}
    // Takes one radio from the budget; false when none is left.
    bool claim();
    bool isSpent() const { return !unlimited_ && left_ <= 0; }

Q_SIGNALS:
    // The last radio was claimed: loops that wait for a radio end.
    void spent();

private:
    int left_;
    bool unlimited_;
};

class FleetLoop : public QObject {
    Q_OBJECT
public:
    // `probeLine` is a line of its own on the port the task's run uses.
    FleetLoop(Transport& probeLine, WriteTask& task, QObject* parent = nullptr);

    // `request` gives each radio's write; a radio is written only while `budget` allows.
    void start(std::function<WriteRequest()> request, WriteTaskOptions options, RadioBudget& budget);
    // Ends between radios: a write under way is completed first.
    void stop();
    bool isRunning() const { return phase_ != Phase::Idle; }
    int done() const { return done_; }
    int failed() const { return failed_; }

Q_SIGNALS:
    void waitingForRadio();
    // The port cannot be opened (its cable was pulled); the loop waits for it to return.
    void portMissing();
    void writing(int number);
    void radioFinished(const tq8615::FleetRadio& radio);
    void waitingForRemoval();
    void finished();

private:
    enum class Phase { Idle, Waiting, Missing, Writing, Removing };
    void probe();
    void probed(ProbeResult result);
    void enter(Phase phase);
    void startRadio();
    void onTaskFinished(bool ok);
    void end();

    WriteTask& task_;
    RadioProbe probe_;
    QTimer poll_;
    QElapsedTimer clock_;
    Phase phase_ = Phase::Idle;
    std::function<WriteRequest()> request_;
    WriteTaskOptions options_;
    RadioBudget* budget_ = nullptr;
    FleetRadio current_;
    int done_ = 0;
    int failed_ = 0;
    bool stopAsked_ = false;
};

}  // namespace tq8615
