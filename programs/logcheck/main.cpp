/*
 * Starts the shared shell with Logcheck's parameters and LogcheckProgram as its module.
 */
#include "Shell.h"
#include "logcheck/Logcheck.h"

int main(int argc, char** argv) {
    using namespace qv::logcheck;
    return qv::RunProgram(argc, argv, LogcheckParams(), qv::MakeModule<LogcheckProgram>());
}
