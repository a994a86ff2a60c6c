/*
 * Runs this program's module in the common shell and returns its exit code.
 */
#include "Shell.h"
#include "durovodave/Durovodave.h"

int main(int argc, char** argv) {
    using namespace qv::durovodave;
    return qv::RunProgram(argc, argv, DurovodaveParams(), qv::MakeModule<DurovodaveProgram>());
}
