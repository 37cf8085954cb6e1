// The fleet log: a line a radio with its port, and a log kept before the port column.
#include "files/fleet_log.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

using namespace tq8615;

TEST(FleetLog, LinesNameTheirPort)
{
    test::TempDir dir;
    const auto log = dir / "log.csv";
    std::string error;
    ASSERT_TRUE(AppendFleetLog(log, FleetLogLine(0, "/dev/ttyUSB0", "SIM1", "verified", 41.25), error));
    ASSERT_TRUE(AppendFleetLog(log, FleetLogLine(0, "COM3", "A,B", "failed", 3), error));
    const std::string text = test::ReadAll(log);
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), kFleetLogHeader);
    EXPECT_NE(text.find(",/dev/ttyUSB0,SIM1,verified,41.2"), std::string::npos) << text;
    EXPECT_NE(text.find(",COM3,\"A,B\",failed,3.0\n"), std::string::npos) << text;
}

// A log written before ports were logged keeps its lines, each with an empty port.
TEST(FleetLog, EarlierLogGainsThePortColumn)
{
    test::TempDir dir;
    const auto log = dir / "log.csv";
    test::WriteAll(log, "time,serial,result,seconds\n2026-01-02T03:04:05,SIM1,verified,41.0\n");
    std::string error;
    ASSERT_TRUE(AppendFleetLog(log, FleetLogLine(0, "P", "SIM2", "written", 1), error));
    const std::string text = test::ReadAll(log);
    EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1) + 1),
              std::string(kFleetLogHeader) + "2026-01-02T03:04:05,,SIM1,verified,41.0\n");
    EXPECT_NE(text.find(",P,SIM2,written,1.0\n"), std::string::npos) << text;
}
