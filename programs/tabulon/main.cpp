/*
 * Runs the TabulonProgram module through qv::RunProgram, whose result becomes the process exit
 * code.
 */
#include "Shell.h"
#include "tabulon/Tabulon.h"

int main(int argc, char** argv) {
    using namespace qv::tabulon;
    return qv::RunProgram(argc, argv, TabulonParams(), qv::MakeModule<TabulonProgram>());
}
