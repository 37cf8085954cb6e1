#pragma once
// One port of a fleet: its line and probe line, its image and usage map, its programming
// run, write task and loop. Nothing is shared between the stations of a fleet but the
// budget of radios, so the ports program their radios side by side in one event loop.
#include "link/fleet_loop.h"
#include "link/programming_run.h"
#include "link/write_task.h"

#include <QString>

#include <memory>

namespace tq8615 {

struct FleetStation {
    // `line` and `probeLine` are two lines on the same port; `ui` answers for this port alone.
    FleetStation(QString portName, std::unique_ptr<Transport> line, std::unique_ptr<Transport> probeLine, RunUi& ui);

    const QString port;
    const std::unique_ptr<Transport> line;
    const std::unique_ptr<Transport> probeLine;
    RadioImage image;
    BlockUsageMap usage{};
    ProgrammingRun run;
    WriteTask task;
    FleetLoop loop;
};

}  // namespace tq8615
