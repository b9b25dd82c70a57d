// Draws the twelve load pictures of the load panels (six load types, simple
// beam and cantilever) as JPEG files at twice the panel's pixel size, from the
// figures the panels draw themselves (src/windows/input_area/load_figure_drawing.h).
//   make_load_pictures OUTPUT_FOLDER
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "input_area/load_figure_drawing.h"
#include "input_area/load_figure_layout.h"

namespace lf = zolk::loadfig;

namespace {

constexpr double kPixelsPerTwip = 2.0 / 15.0;  // twice the screen size

QImage DrawPicture(int type, bool cantilever) {
    QImage image(qRound(lf::PanelWidth * kPixelsPerTwip), qRound(lf::PanelHeight * kPixelsPerTwip),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(kPixelsPerTwip, kPixelsPerTwip);
    lf::PaintLoadFigure(p, type, cantilever);
    p.end();
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_load_pictures OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (int type = 1; type <= 6; ++type) {
        for (bool cantilever : {false, true}) {
            const auto& names = cantilever ? lf::CantileverPictures : lf::SimpleBeamPictures;
            const QString path = folder.filePath(QString::fromUtf8(names[static_cast<std::size_t>(type - 1)]));
            if (!DrawPicture(type, cantilever).save(path, "JPG", 92)) {
                std::fprintf(stderr, "cannot write %s\n", path.toLocal8Bit().constData());
                return 1;
            }
        }
    }
    return 0;
}
