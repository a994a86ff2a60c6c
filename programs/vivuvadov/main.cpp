/*
 * Starts the program by passing its parameters and module to the shell.
 */
#include "Shell.h"
#include "vivuvadov/Vivuvadov.h"

int main(int argc, char** argv) {
    using namespace qv::vivuvadov;
    return qv::RunProgram(argc, argv, VivuvadovParams(), qv::MakeModule<VivuvadovProgram>());
}
