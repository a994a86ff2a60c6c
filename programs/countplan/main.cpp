/*
 * Starts the shell with Countplan's parameters and its one module.
 */
#include "Shell.h"
#include "countplan/Countplan.h"

int main(int argc, char** argv) {
    using namespace qv::countplan;
    return qv::RunProgram(argc, argv, CountplanParams(), qv::MakeModule<CountplanProgram>());
}
