/*
 * Starts the shared program shell with the Trivar parameters and module.
 */
#include "Shell.h"
#include "trivar/Trivar.h"

int main(int argc, char** argv) {
    using namespace qv::trivar;
    return qv::RunProgram(argc, argv, TrivarParams(), qv::MakeModule<TrivarProgram>());
}
