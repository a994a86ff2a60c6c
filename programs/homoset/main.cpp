/*
 * Starts the shared program shell with Homoset's parameters and module.
 */
#include "Shell.h"
#include "homoset/Homoset.h"

int main(int argc, char** argv) {
    using namespace qv::homoset;
    return qv::RunProgram(argc, argv, HomosetParams(), qv::MakeModule<HomosetProgram>());
}
