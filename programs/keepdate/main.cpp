/*
 * Starts the shared program shell with Keepdate's parameters and module.
 */
#include "Shell.h"
#include "keepdate/Keepdate.h"

int main(int argc, char** argv) {
    using namespace qv::keepdate;
    return qv::RunProgram(argc, argv, KeepdateParams(), qv::MakeModule<KeepdateProgram>());
}
