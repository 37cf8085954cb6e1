/*
 * Members are built in declaration order, so run gets the owned line, task gets the run, and loop
 * gets the probe line.
 */
#include "link/fleet_station.h"

namespace tq8615 {

FleetStation::FleetStation(QString portName, std::unique_ptr<Transport> line_, std::unique_ptr<Transport> probeLine_, RunUi& ui)
    : port(std::move(portName)),
      line(std::move(line_)),
      probeLine(std::move(probeLine_)),
      run(*line, ui, image, usage),
      task(run, ui, image),
      loop(*probeLine, task)
{
}

}  // namespace tq8615
