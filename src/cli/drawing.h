// Drawing needs Qt Gui and its libraries, which the commands that only compute
// should not wait for. So `zolktav-cli` is built without them and hands each
// command that draws (report, diagram as a picture) to `zolktav-cli-draw`
// beside it (hand_over.cpp); that helper, built with everything, draws in its
// own process (draw_here.cpp, diagram_picture.cpp, cmd_report.cpp).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "cli/commands.h"
#include "engine/beam_diagrams.h"
#include "engine/unit_factors.h"
#include "model/records.h"

namespace zolk::cli {

// In zolktav-cli: runs the drawing helper in this process's place with the
// same arguments and returns only when that fails (the exit code of the
// failure). In the helper: nothing, the caller goes on drawing itself.
std::optional<int> HandOverToDrawing(const std::string& command, const Args& args);

// diagram's picture of beam d in `format` (svg, png, pdf) to `output` ("-" or a path).
int WriteDiagramPicture(const std::string& output, const std::string& format, const BeamRecord& beam,
                        const BeamDiagramData& d, int16_t inputUnit, int16_t outputUnit, const UnitFactors& factors);

}  // namespace zolk::cli
