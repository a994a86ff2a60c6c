/*
 * Hands Zudero's parameters and module to the shared runner, whose result becomes the exit status.
 */
#include "Shell.h"
#include "zudero/Zudero.h"

int main(int argc, char** argv) {
    return qv::RunProgram(argc, argv, qv::zudero::ZuderoParams(), qv::MakeModule<qv::zudero::ZuderoProgram>());
}
