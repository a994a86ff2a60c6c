/*
 * Starts Tandem through the shared shell and returns RunProgram's result.
 */
#include "Shell.h"
#include "tandem/Tandem.h"

int main(int argc, char** argv) {
    using namespace qv::tandem;
    return qv::RunProgram(argc, argv, TandemParams(), qv::MakeModule<TandemProgram>());
}
