/*
 * Starts the shared program shell with the Spanmeter parameters and module.
 */
#include "Shell.h"
#include "spanmeter/Spanmeter.h"

int main(int argc, char** argv) {
    using namespace qv::spanmeter;
    return qv::RunProgram(argc, argv, SpanmeterParams(), qv::MakeModule<SpanmeterProgram>());
}
