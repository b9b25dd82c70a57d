// The load figures of the load panels (six load types, simple beam and
// cantilever) as line art, with the dimension marks standing where the panels
// place their boxes (load_figure_layout.h). The panels draw them at the
// screen's pixel ratio, so they stay sharp at any scale; the generator
// tools/load_pictures draws the program's JPEG files from the same figures.
#pragma once

class QPainter;

namespace zolk::loadfig {

// Paints figure `type` (1..6) on the whole panel, in twips: the painter's
// coordinates run over 0..PanelWidth x 0..PanelHeight.
void PaintLoadFigure(QPainter& p, int type, bool cantilever);

}  // namespace zolk::loadfig
