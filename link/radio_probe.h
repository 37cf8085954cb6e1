#pragma once
// Whether a radio is there: the handshake alone, then "END". Used between the radios of a
// fleet, to wait for the next one and for the last one to go. It never waits in a loop of
// its own, so the fleets of several ports probe side by side in one event loop.
#include "link/transport.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

namespace tq8615 {

enum class ProbeResult { Answered, Silent, PortMissing };

class RadioProbe : public QObject {
    Q_OBJECT
public:
    // Give it a line of its own: a programming run takes every byte of its line.
    explicit RadioProbe(Transport& line, QObject* parent = nullptr);
    ~RadioProbe() override;

    // Opens the line and sends the handshake; `finished` follows within about twice
    // `timeoutMs`, the line closed again.
    void start(int timeoutMs = 300);
    bool isActive() const { return step_ != Step::Idle; }
    // Ends a probe under way without `finished`.
    void cancel();

Q_SIGNALS:
    void finished(tq8615::ProbeResult result);

private:
    enum class Step { Idle, Handshake, End };
    void bytesArrived();
    void timedOut();
    void finish(ProbeResult result);

    Transport& line_;
    QTimer timer_;
    QByteArray received_;
    Step step_ = Step::Idle;
    int timeoutMs_ = 300;
};

}  // namespace tq8615
