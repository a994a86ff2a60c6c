/*
 * Starts the shared shell with this program's parameters and module, returning its exit code.
 */
#include "Shell.h"
#include "zozoderi/Zozoderi.h"

int main(int argc, char** argv) {
    using namespace qv::zozoderi;
    return qv::RunProgram(argc, argv, ZozoderiParams(), qv::MakeModule<ZozoderiProgram>());
}
