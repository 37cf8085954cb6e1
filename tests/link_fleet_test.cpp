// Fleet loops on several ports side by side in one event loop: each port on its own, one
// budget of radios over all of them, and a port whose cable is pulled and plugged in again.
#include "link/fleet_station.h"
#include "link/model_link.h"
#include "link_support/link_fixtures.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <memory>
#include <vector>

using namespace tq8615;

namespace {

// A port of the fleet with a virtual radio behind both of its lines.
struct Port {
    Port()
    {
        radio.fillSampleInfo();
        auto ownLine = std::make_unique<test::FakePort>();
        auto ownProbe = std::make_unique<test::FakePort>();
        line = ownLine.get();
        probe = ownProbe.get();
        test::WireRadio(*line, radio);
        test::WireRadio(*probe, radio);
        station = std::make_unique<FleetStation>(QStringLiteral("P"), std::move(ownLine), std::move(ownProbe), ui);
        QObject::connect(&station->loop, &FleetLoop::radioFinished, [this](const FleetRadio& r) { radios.push_back(r); });
        QObject::connect(&station->loop, &FleetLoop::portMissing, [this] { events.push_back("missing"); });
        QObject::connect(&station->loop, &FleetLoop::waitingForRadio, [this] { events.push_back("waiting"); });
        QObject::connect(&station->loop, &FleetLoop::writing, [this](int) { events.push_back("writing"); });
    }
    sim::VirtualRadio radio;
    test::FakePort* line = nullptr;
    test::FakePort* probe = nullptr;
    test::ScriptedUi ui;
    std::unique_ptr<FleetStation> station;
    std::vector<FleetRadio> radios;
    std::vector<std::string> events;
};

EditingModel DefaultModel()
{
    EditingModel model;
    ResetToBuiltInDefaults(model);
    return model;
}

bool WaitForLoops(const std::vector<std::unique_ptr<Port>>& ports, int ms = 20000)
{
    const QDeadlineTimer deadline(ms);
    const auto running = [&] {
        return std::any_of(ports.begin(), ports.end(), [](const auto& p) { return p->station->loop.isRunning(); });
    };
    while (running() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return !running();
}

}  // namespace

// Three ports, the radio on the second pulled away in the middle of its write: it fails, the
// other two are written and verified, and the budget of three ends every loop.
TEST(FleetLoops, SeveralPortsAtOnceEachOnItsOwn)
{
    EditingModel model = DefaultModel();
    std::vector<std::unique_ptr<Port>> ports;
    for (int k = 0; k < 3; ++k)
        ports.push_back(std::make_unique<Port>());
    ports[1]->radio.faults.offMidWrite = 1;
    RadioBudget budget(3);
    WriteTaskOptions options;
    options.verify = true;
    for (auto& p : ports)
        p->station->loop.start([&] { return WriteRequestFor(model); }, options, budget);
    ASSERT_TRUE(WaitForLoops(ports));
    for (std::size_t k = 0; k < ports.size(); ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(ports[k]->radios.size(), 1u);
        EXPECT_EQ(ports[k]->radios[0].ok, k != 1);
        EXPECT_EQ(ports[k]->radios[0].serial, "SIM8615000001");
        EXPECT_EQ(ports[k]->radios[0].result, k != 1 ? "verified" : "failed");
    }
    EXPECT_TRUE(budget.isSpent());
}

// The probe line cannot be opened (the cable is out): the loop says so and keeps looking;
// once the cable is back it writes the radio.
TEST(FleetLoops, PortThatGoesAndComesBack)
{
    EditingModel model = DefaultModel();
    std::vector<std::unique_ptr<Port>> ports;
    ports.push_back(std::make_unique<Port>());
    Port& port = *ports[0];
    port.probe->openFails = true;
    RadioBudget budget(1);
    port.station->loop.start([&] { return WriteRequestFor(model); }, {}, budget);
    const QDeadlineTimer missing(5000);
    while (port.events.size() < 2 && !missing.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    ASSERT_EQ(port.events, (std::vector<std::string>{"waiting", "missing"}));
    port.probe->openFails = false;
    ASSERT_TRUE(WaitForLoops(ports));
    EXPECT_EQ(port.events, (std::vector<std::string>{"waiting", "missing", "waiting", "writing"}));
    ASSERT_EQ(port.radios.size(), 1u);
    EXPECT_TRUE(port.radios[0].ok);
}

// A budget spent by one port ends the loops still waiting on the others.
TEST(FleetLoops, SpentBudgetEndsTheWaitingPorts)
{
    EditingModel model = DefaultModel();
    std::vector<std::unique_ptr<Port>> ports;
    for (int k = 0; k < 2; ++k)
        ports.push_back(std::make_unique<Port>());
    ports[1]->radio.switchOff();  // no radio on the second port
    RadioBudget budget(1);
    for (auto& p : ports)
        p->station->loop.start([&] { return WriteRequestFor(model); }, {}, budget);
    ASSERT_TRUE(WaitForLoops(ports));
    EXPECT_EQ(ports[0]->radios.size(), 1u);
    EXPECT_TRUE(ports[1]->radios.empty());
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
