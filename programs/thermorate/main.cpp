/*
 * Starts the shell with Thermorate's parameters and its program module.
 */
#include "Shell.h"
#include "thermorate/Thermorate.h"

int main(int argc, char** argv) {
    using namespace qv::thermorate;
    return qv::RunProgram(argc, argv, ThermorateParams(), qv::MakeModule<ThermorateProgram>());
}
