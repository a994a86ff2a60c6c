/*
 * Starts the histogram program by passing its module to the shared runner.
 */
#include "Shell.h"
#include "binner/Binner.h"

int main(int argc, char** argv) {
    using namespace qv::binner;
    return qv::RunProgram(argc, argv, BinnerParams(), qv::MakeModule<BinnerProgram>());
}
