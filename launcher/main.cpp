#include "Shell.h"
#include "talv/Talv.h"

int main(int argc, char** argv) {
    return qv::RunProgram(argc, argv, qv::talv::TalvParams(), qv::talv::TalvMenus, qv::talv::SetupTalv);
}
