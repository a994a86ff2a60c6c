/*
 * Hands Duomean's parameters and its module to the shared program runner.
 */
#include "Shell.h"
#include "duomean/Duomean.h"

int main(int argc, char** argv) {
    using namespace qv::duomean;
    return qv::RunProgram(argc, argv, DuomeanParams(), qv::MakeModule<DuomeanProgram>());
}
