/*
 * Each read or write throws away the previous transport, programming run and write task and builds
 * new ones on the configured port, but only when no run or task is still active. The image and
 * block usage map belong to the session and are handed to every new run, and the password typed in
 * one run is passed to the next.
 */
#include "radio_session.h"

#include "link/model_link.h"
#include "link/programming_run.h"
#include "link/serial_transport.h"

namespace tq8615::app {

RadioSession::RadioSession(RunUi& ui) : ui_(ui)
{
    makeTransport = [](const QString& port) -> std::unique_ptr<Transport> {
        return std::make_unique<SerialPortTransport>(port);
    };
}

RadioSession::~RadioSession() = default;

bool RadioSession::isActive() const
{
    return (run_ && run_->isActive()) || (task_ && task_->isActive());
}

bool RadioSession::prepare(const QString& port)
{
    if (isActive())
        return false;
    // The password is saved before `run_` is reset, because the old run's variables go with it.
    if (run_)
        enteredPassword_ = run_->variables().EnteredPassword;
    // The task was built on `*run_`, so it is destroyed before that run.
    task_.reset();
    run_.reset();
    transport_ = makeTransport(port);
    run_ = std::make_unique<ProgrammingRun>(*transport_, ui_, image_, usage_);
    task_ = std::make_unique<WriteTask>(*run_, ui_, image_);
    // The reply time-out and password are set on each run, since every run is new.
    run_->setReplyTimeout(replyTimeoutMs);
    run_->setEnteredPassword(enteredPassword_);
    return true;
}

bool RadioSession::startRead(const QString& port, std::function<void(int, RadioImage&)> accept)
{
    // When `prepare` refuses because a run is active, `&&` skips the start.
    return prepare(port) && run_->startRead(std::move(accept));
}

bool RadioSession::startWrite(const QString& port, EditingModel& model, const WriteTaskOptions& options)
{
    return prepare(port) && task_->start(WriteRequestFor(model), options);
}

std::string RadioSession::enteredPassword() const { return run_ ? run_->variables().EnteredPassword : enteredPassword_; }

bool RadioSession::startReadEmbeddedInfo(const QString& port)
{
    return prepare(port) && run_->startReadEmbeddedInfo();
}

}  // namespace tq8615::app
