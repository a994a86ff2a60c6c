#include "Shell.h"
#include "Straightfit.h"

int main(int argc, char** argv) {
    return qv::RunProgram(argc, argv, qv::StraightfitParams(), qv::StraightfitMenus, qv::SetupStraightfit);
}
