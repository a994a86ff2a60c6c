/*
 * Starts the cube display through the common program runner.
 */
#include "Shell.h"
#include "cubeview/Cubeview.h"

int main(int argc, char** argv) {
    using namespace qv::cubeview;
    return qv::RunProgram(argc, argv, CubeviewParams(), qv::MakeModule<CubeviewProgram>());
}
