/*
 * Starts the shared program shell with this program's parameters and module.
 */
#include "Shell.h"
#include "straightfit/Straightfit.h"

int main(int argc, char** argv) {
    using namespace qv::straightfit;
    return qv::RunProgram(argc, argv, StraightfitParams(), qv::MakeModule<StraightfitProgram>());
}
