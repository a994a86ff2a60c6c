/*
 * Starts the shared program shell with Vuvuvor's parameters and module.
 */
#include "Shell.h"
#include "vuvuvor/Vuvuvor.h"

int main(int argc, char** argv) {
    return qv::RunProgram(argc, argv, qv::vuvuvor::VuvuvorParams(), qv::MakeModule<qv::vuvuvor::VuvuvorProgram>());
}
