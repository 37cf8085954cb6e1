/*
 * Drives one port's fleet through the phases of Phase. A single-shot poll timer starts a probe in
 * Waiting, Missing and Removing. When a radio answers, the loop claims a radio from the shared
 * RadioBudget and starts the write task. When the task finishes, the radio is recorded and
 * counted, and the loop moves to Removing until the radio stops answering. end returns the loop to
 * Idle; stop, a spent budget or a refused claim lead to it.
 */
#include "link/fleet_loop.h"

namespace tq8615 {

namespace {
constexpr int kPollPauseMs = 200;

// Gives the log's result column, with the mismatch's text when verification found one.
std::string ResultText(const WriteTaskResult& r, bool verify)
{
    if (r.ok)
        return verify ? "verified" : "written";
    if (!r.mismatch.empty())
        return "verify failed: " + r.mismatch.text();
    return "failed";
}
}  // namespace

bool RadioBudget::claim()
{
    if (unlimited_)
        return true;
    if (left_ <= 0)
        return false;
    // Emits spent once, on the claim that takes the last radio; an unlimited budget never emits
    // it.
    if (--left_ == 0)
        Q_EMIT spent();
    return true;
}

FleetLoop::FleetLoop(Transport& probeLine, WriteTask& task, QObject* parent)
    : QObject(parent), task_(task), probe_(probeLine)
{
    poll_.setSingleShot(true);
    connect(&poll_, &QTimer::timeout, this, &FleetLoop::probe);
    connect(&probe_, &RadioProbe::finished, this, &FleetLoop::probed);
    connect(&task_, &WriteTask::finished, this, &FleetLoop::onTaskFinished);
}

void FleetLoop::start(std::function<WriteRequest()> request, WriteTaskOptions options, RadioBudget& budget)
{
    if (isRunning())
        return;
    request_ = std::move(request);
    options_ = std::move(options);
    // Forced on, because each radio's serial goes into its FleetRadio.
    options_.readSerial = true;
    // Drops the connection to an earlier budget, so that budget's spent cannot end this run.
    if (budget_)
        disconnect(budget_, nullptr, this, nullptr);
    budget_ = &budget;
    // Loops still waiting have nothing more to write.
    connect(budget_, &RadioBudget::spent, this, [this] {
        if (phase_ != Phase::Writing)
            end();
    });
    done_ = failed_ = 0;
    stopAsked_ = false;
    // A budget already spent leaves the loop Idle, and finished is not emitted.
    if (budget_->isSpent())
        return;
    enter(Phase::Waiting);
}

void FleetLoop::stop()
{
    stopAsked_ = true;
    // A write under way is left to complete; onTaskFinished sees stopAsked_ and ends the loop
    // then.
    if (phase_ != Phase::Writing)
        end();
}

void FleetLoop::enter(Phase phase)
{
    const bool changed = phase != phase_;
    phase_ = phase;
    if (changed && phase == Phase::Waiting)
        Q_EMIT waitingForRadio();
    else if (changed && phase == Phase::Missing)
        Q_EMIT portMissing();
    else if (changed && phase == Phase::Removing)
        Q_EMIT waitingForRemoval();
    // Entering a new Waiting or Missing phase probes at once. Repeating a phase, or waiting for
    // removal, pauses 200 ms between probes.
    poll_.start(phase == Phase::Removing || !changed ? kPollPauseMs : 0);
}

void FleetLoop::probe()
{
    if (phase_ == Phase::Waiting || phase_ == Phase::Missing || phase_ == Phase::Removing)
        probe_.start();
}

void FleetLoop::probed(ProbeResult result)
{
    switch (phase_) {
    case Phase::Removing:
        // A radio still there waits; gone (or its cable with it) is the cue for the next.
        enter(result == ProbeResult::Answered ? Phase::Removing : Phase::Waiting);
        break;
    case Phase::Waiting:
    case Phase::Missing:
        if (result == ProbeResult::Answered)
            startRadio();
        else
            enter(result == ProbeResult::PortMissing ? Phase::Missing : Phase::Waiting);
        break;
    case Phase::Idle:
    case Phase::Writing:
        break;
    }
}

void FleetLoop::startRadio()
{
    if (phase_ == Phase::Missing)
        Q_EMIT waitingForRadio();  // the port is back
    // Another port may have taken the last radio; the loop ends instead of writing.
    if (!budget_->claim()) {
        end();
        return;
    }
    phase_ = Phase::Writing;
    current_ = {};
    // Counts every radio this loop started, failed ones included.
    current_.number = done_ + failed_ + 1;
    current_.started = std::time(nullptr);
    clock_.start();
    Q_EMIT writing(current_.number);
    // A start refused at once goes through the same path as a failed write, so the radio is still
    // counted and logged.
    if (!task_.start(request_(), options_, false))
        onTaskFinished(false);  // the port or the encoder has said why
}

void FleetLoop::onTaskFinished(bool ok)
{
    // Ignores a finish that comes while no radio of this loop is being written.
    if (phase_ != Phase::Writing)
        return;
    const WriteTaskResult& r = task_.result();
    current_.serial = r.serial;
    current_.ok = ok;
    current_.result = ResultText(r, options_.verify);
    current_.seconds = double(clock_.elapsed()) / 1000.0;
    (ok ? done_ : failed_) += 1;
    Q_EMIT radioFinished(current_);
    // A budget spent by this very radio ends the loop here, because the spent handler skipped it
    // during Writing.
    if (stopAsked_ || budget_->isSpent())
        end();
    else
        enter(Phase::Removing);
}

void FleetLoop::end()
{
    // end can be reached from stop, from spent and from a finished task; finished is still emitted
    // only once.
    if (phase_ == Phase::Idle)
        return;
    phase_ = Phase::Idle;
    poll_.stop();
    probe_.cancel();
    Q_EMIT finished();
}

}  // namespace tq8615
