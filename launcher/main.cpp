/*
 * Runs the shared shell with the launcher's parameters and module, returning its exit code.
 */
#include "Shell.h"
#include "talv/Talv.h"

int main(int argc, char** argv) {
    using namespace qv::talv;
    return qv::RunProgram(argc, argv, TalvParams(), qv::MakeModule<Launcher>());
}
