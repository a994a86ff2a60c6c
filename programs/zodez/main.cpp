/*
 * Starts the shared shell with this program's parameters and module.
 */
#include "Shell.h"
#include "zodez/Zodez.h"

int main(int argc, char** argv) {
    using namespace qv::zodez;
    return qv::RunProgram(argc, argv, ZodezParams(), qv::MakeModule<ZodezProgram>());
}
