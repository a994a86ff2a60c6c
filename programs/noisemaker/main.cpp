/*
 * Starts the shared shell with the Noisemaker's parameters and program module.
 */
#include "Shell.h"
#include "noisemaker/Noisemaker.h"

int main(int argc, char** argv) {
    return qv::RunProgram(argc, argv, qv::noisemaker::NoisemakerParams(),
                          qv::MakeModule<qv::noisemaker::NoisemakerProgram>());
}
