/*
 * Starts the shared program shell with this chart's parameters and module.
 */
#include "Shell.h"
#include "driftchart/Driftchart.h"

int main(int argc, char** argv) {
    return qv::RunProgram(argc, argv, qv::driftchart::DriftchartParams(),
                          qv::MakeModule<qv::driftchart::DriftchartProgram>());
}
