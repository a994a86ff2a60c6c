/*
 * Hands the Curvematch parameters and module to RunProgram, whose result becomes the exit code.
 */
#include "Shell.h"
#include "curvematch/Curvematch.h"

int main(int argc, char** argv) {
    return qv::RunProgram(argc, argv, qv::curvematch::CurvematchParams(),
                          qv::MakeModule<qv::curvematch::CurvematchProgram>());
}
