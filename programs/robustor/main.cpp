/*
 * Runs the common program shell with Robustor's parameters and module.
 */
#include "Shell.h"
#include "robustor/Robustor.h"

int main(int argc, char** argv) {
    using namespace qv::robustor;
    return qv::RunProgram(argc, argv, RobustorParams(), qv::MakeModule<RobustorProgram>());
}
