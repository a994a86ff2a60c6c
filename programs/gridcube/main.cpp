/*
 * Starts the common program shell with the Gridcube parameters and module.
 */
#include "Shell.h"
#include "gridcube/Gridcube.h"

int main(int argc, char** argv) {
    using namespace qv::gridcube;
    return qv::RunProgram(argc, argv, GridcubeParams(), qv::MakeModule<GridcubeProgram>());
}
