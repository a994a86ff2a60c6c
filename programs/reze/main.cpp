#include "Reze.h"
#include "Shell.h"

int main(int argc, char** argv) {
    return qv::RunProgram(argc, argv, qv::RezeParams(), qv::RezeMenus, qv::SetupReze);
}
