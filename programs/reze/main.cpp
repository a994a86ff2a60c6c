/*
 * Starts the shared program shell with the editor's parameters and module.
 */
#include "Shell.h"
#include "reze/Reze.h"

int main(int argc, char** argv) {
    using namespace qv::reze;
    return qv::RunProgram(argc, argv, RezeParams(), qv::MakeModule<RezeProgram>());
}
