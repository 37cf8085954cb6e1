/*
 * Checks a port for a radio without blocking. start opens the line and sends the handshake, and
 * bytesArrived waits for the handshake pattern. It then sends END and waits for a reply longer
 * than the END frame. The timer bounds each of the two steps, and cancel clears the line's
 * callbacks and closes the line.
 */
#include "link/radio_probe.h"

#include "link/protocol_frames.h"

namespace tq8615 {

RadioProbe::RadioProbe(Transport& line, QObject* parent) : QObject(parent), line_(line)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &RadioProbe::timedOut);
}

RadioProbe::~RadioProbe() { cancel(); }

void RadioProbe::start(int timeoutMs)
{
    cancel();
    timeoutMs_ = timeoutMs;
    if (!line_.open()) {
        // Reported after the caller's turn, as every other result.
        step_ = Step::Handshake;
        QTimer::singleShot(0, this, [this] {
            if (isActive())
                finish(ProbeResult::PortMissing);
        });
        return;
    }
    line_.onBytesArrived = [this] { bytesArrived(); };
    line_.onFailure = [this](const QString&) { finish(ProbeResult::PortMissing); };
    line_.clear();
    received_.clear();
    step_ = Step::Handshake;
    if (!line_.write(HandshakeFrame())) {
        finish(ProbeResult::PortMissing);
        return;
    }
    timer_.start(timeoutMs_);
}

void RadioProbe::bytesArrived()
{
    if (!isActive())
        return;
    received_.append(line_.readAll());
    // received_ accumulates across arrivals, so a pattern split between reads is still found.
    if (step_ == Step::Handshake && received_.contains(HandshakePattern())) {
        // Leave the radio as it was: out of programming mode.
        step_ = Step::End;
        received_.clear();
        line_.write(EndFrame());
        timer_.start(timeoutMs_);
    } else if (step_ == Step::End && received_.size() > EndFrame().size()) {
        finish(ProbeResult::Answered);
    }
}

void RadioProbe::timedOut()
{
    // A radio that answered the handshake is there, whether or not it answers "END".
    finish(step_ == Step::End ? ProbeResult::Answered : ProbeResult::Silent);
}

void RadioProbe::finish(ProbeResult result)
{
    if (!isActive())
        return;
    cancel();
    Q_EMIT finished(result);
}

void RadioProbe::cancel()
{
    timer_.stop();
    if (step_ == Step::Idle)
        return;
    step_ = Step::Idle;
    line_.onBytesArrived = nullptr;
    line_.onFailure = nullptr;
    if (line_.isOpen())
        line_.close();
}

}  // namespace tq8615
