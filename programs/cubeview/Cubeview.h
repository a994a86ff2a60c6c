#pragma once
// The three-dimensional display: its parameters, menu table and menu states, its forms and the
// commands that are its own.
#include "Program.h"
#include "cubeview/CubeGeometry.h"

namespace qv::cubeview {

ProgramParams CubeviewParams();

class CubeviewProgram : public ProgramModule {
public:
    explicit CubeviewProgram(Program& program);
    // The points, the three windows and the angle; they live until the next collection.
    CubeviewState cube;

    std::vector<MenuSpec> Menus() override;
    void RegisterForms() override;
    MenuStateTable MenuStates() const override;

    // The data window's click at its step: the choice of x, y and z, then the collection.
    void ClickDataColumn(int column);
    // Display commands: the graph window or the table window shown anew.
    void DisplayGraph();
    void DisplayValues();
    // Output commands.
    void PrintGraphCommand();
    void PrintValuesCommand();
};

} // namespace qv::cubeview
