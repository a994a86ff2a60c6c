/*
 * Hands Spreadstat's parameters and module to RunProgram, whose result is the exit code.
 */
#include "Shell.h"
#include "spreadstat/Spreadstat.h"

int main(int argc, char** argv) {
    using namespace qv::spreadstat;
    return qv::RunProgram(argc, argv, SpreadstatParams(), qv::MakeModule<SpreadstatProgram>());
}
