/*
 * Starts the shared program shell with Mockline's parameters and module.
 */
#include "Shell.h"
#include "mockline/Mockline.h"

int main(int argc, char** argv) {
    using namespace qv::mockline;
    return qv::RunProgram(argc, argv, MocklineParams(), qv::MakeModule<MocklineProgram>());
}
