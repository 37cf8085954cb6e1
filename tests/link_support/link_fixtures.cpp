/*
 * Test doubles and helpers for the link tests. FakePort records every frame written and queues the
 * echo and the respond() chunks. A zero-interval timer moves one queued chunk into the receive
 * buffer per event-loop turn and calls onBytesArrived. ScriptedUi records each prompt and answers
 * from preset fields and queues. The helpers build channel bitmaps and fill a VirtualRadio with
 * matching memory. They also copy that memory into a RadioImage and route port writes through the
 * radio byte by byte. RadioSimProcess starts the external simulator and collects the path it
 * prints for each radio.
 */
#include "link_fixtures.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>

#include <random>
#include <signal.h>

namespace tq8615::test {

FakePort::FakePort()
{
    // Delivery repeats until deliverOne finds the queue empty or the port closed and stops the
    // timer.
    deliver_.setInterval(0);
    deliver_.setSingleShot(false);
    connect(&deliver_, &QTimer::timeout, this, &FakePort::deliverOne);
}

bool FakePort::open()
{
    ++opens;
    // Each attempt is counted in opens, even one that fails.
    if (openFails)
        return false;
    open_ = true;
    rx_.clear();
    return true;
}

void FakePort::close()
{
    open_ = false;
    rx_.clear();
    // Closing drops undelivered chunks and stops the timer, so no bytes arrive after close.
    queue_.clear();
    deliver_.stop();
}

bool FakePort::write(const QByteArray& bytes)
{
    // A failed write leaves written, the echo and the responses untouched.
    if (!open_ || writeFails)
        return false;
    written.append(bytes);
    // The echo is queued before the replies, so it arrives first.
    if (echo)
        queue_.push_back(bytes);
    if (respond)
        for (auto& chunk : respond(bytes))
            queue_.push_back(chunk);
    if (!queue_.empty())
        deliver_.start();
    return true;
}

QByteArray FakePort::readAll()
{
    // Takes all delivered bytes at once and empties the buffer.
    QByteArray all = rx_;
    rx_.clear();
    return all;
}

void FakePort::pull()
{
    // Closes first, then reports the failure through onFailure.
    close();
    if (onFailure)
        onFailure(QStringLiteral("cable pulled"));
}

void FakePort::deliverOne()
{
    if (queue_.empty() || !open_) {
        deliver_.stop();
        return;
    }
    rx_.append(queue_.front());
    queue_.pop_front();
    if (onBytesArrived)
        onBytesArrived();
}

bool ScriptedUi::confirm(const Message& prompt)
{
    confirms.push_back(prompt);
    return confirmAnswer;
}

std::optional<std::string> ScriptedUi::askPassword(const std::string& preset)
{
    passwordPresets.push_back(preset);
    // With no answers left, the question counts as cancelled.
    if (passwordAnswers.empty())
        return std::nullopt;
    auto answer = passwordAnswers.front();
    passwordAnswers.pop_front();
    return answer;
}

bool ScriptedUi::askRetry(const Message& question)
{
    // Retry questions also go into shown, so the order of messages includes them.
    shown.push_back(question);
    ++retryQuestions;
    if (beforeRetryAnswer)
        beforeRetryAnswer();
    if (retryAnswers > 0) {
        --retryAnswers;
        return true;
    }
    return false;
}

bool ScriptedUi::showedKey(TextKey key) const
{
    for (auto& m : shown)
        if (m.langKey == key)
            return true;
    return false;
}

bool ScriptedUi::showedEnglish(const std::string& text) const
{
    for (auto& m : shown)
        if (m.english == text)
            return true;
    return false;
}

std::bitset<kChannelSlots> ChannelPattern(const std::vector<int>& channels)
{
    std::bitset<kChannelSlots> used;
    // Channel numbers start at 1, so channel n sets bit n-1.
    for (int n : channels)
        used.set(std::size_t(n - 1));
    return used;
}

void FillRadioMemory(sim::VirtualRadio& radio, const std::bitset<kChannelSlots>& used, unsigned seed)
{
    std::mt19937 random(seed);
    for (auto& b : radio.memory)
        b = uint8_t(random());
    for (int n = 1; n <= kChannelSlots; ++n) {
        // Bitmap bits run low bit first: channel 10 is bit 0x02 of the second bitmap byte.
        auto bitByte = std::size_t(kChannelBitmapAddress + (n - 1) / 8);
        const auto bit = uint8_t(1u << ((n - 1) % 8));
        if (used.test(std::size_t(n - 1))) {
            radio.memory[bitByte] |= bit;
        } else {
            radio.memory[bitByte] &= uint8_t(~bit);
            // An unused channel's slot is zeroed as well as its bit cleared.
            std::fill_n(radio.memory.begin() + (n - 1) * kChannelSlotSize, kChannelSlotSize, 0);
        }
    }
    // The unused area is always zero, whatever the seed.
    std::fill(radio.memory.begin() + kUnusedArea.start, radio.memory.begin() + kUnusedArea.end + 1, 0);
}

RadioImage ImageOf(const sim::VirtualRadio& radio)
{
    RadioImage image;
    std::copy(radio.memory.begin(), radio.memory.end(), image.bytes().begin());
    return image;
}

void WireRadio(FakePort& port, sim::VirtualRadio& radio)
{
    port.respond = [&radio](const QByteArray& frame) {
        std::vector<QByteArray> chunks;
        sim::Reply reply;
        // Bytes go to the radio one at a time. Each completed reply adds its pieces as separate
        // chunks, so FakePort delivers them one by one.
        for (char c : frame) {
            if (!radio.receive(uint8_t(c), reply))
                continue;
            for (auto& piece : reply)
                chunks.emplace_back(reinterpret_cast<const char*>(piece.data()), qsizetype(piece.size()));
        }
        return chunks;
    };
}

RadioSimProcess::RadioSimProcess(QStringList arguments)
{
    const qsizetype radios = arguments.indexOf(QStringLiteral("--radios"));
    // The --radios value sets how many paths to wait for; without it the count is 1.
    const int count = radios >= 0 && radios + 1 < arguments.size() ? arguments[radios + 1].toInt() : 1;
    arguments << QStringLiteral("--watch-stdin");
    process_.setProgram(QStringLiteral(TQ8615_RADIOSIM));
    process_.setArguments(arguments);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start();
    if (!process_.waitForStarted(5000))
        return;
    QElapsedTimer clock;
    clock.start();
    // Waits at most 5 s in total for one path per line.
    while (paths_.size() < count && clock.elapsed() < 5000) {
        if (process_.canReadLine())
            paths_ << QString::fromLocal8Bit(process_.readLine()).trimmed();
        else
            process_.waitForReadyRead(100);
    }
    // path_ is set only when every expected path arrived.
    if (paths_.size() == count)
        path_ = paths_.front();
}

RadioSimProcess::~RadioSimProcess()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    // The process is asked to terminate first and killed only if it has not ended within 5 s.
    process_.terminate();
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished(2000);
    }
}

void RadioSimProcess::signal(int number)
{
    ::kill(pid_t(process_.processId()), number);
}

void RadioSimProcess::kill()
{
    process_.kill();
    process_.waitForFinished(5000);
}

}  // namespace tq8615::test
