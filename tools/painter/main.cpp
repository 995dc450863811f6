// The picture painter: writes every picture of the program below the given assets folder.
// Usage: morvane-painter ASSETS_DIR [FILTER]  (FILTER: only files whose path contains it)
#include "writers.h"
#include "pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    // The offscreen platform has to be chosen before QGuiApplication is constructed on the next
    // line, so no display is needed. The application object itself is needed for fonts and
    // painting.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR [FILTER]\n", argv[0]);
        // Exit code 2 marks wrong usage, 1 a failure while writing.
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    // An empty filter selects every picture.
    const QString filter = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    try {
        for (const painter::Picture& pic : painter::allPictures()) {
            const QString file = QString::fromStdString(pic.file);
            // QString::contains matches case-sensitively here.
            if (!filter.isEmpty() && !file.contains(filter))
                continue;
            const QString path = root + '/' + file;
            // This creates any missing folders on the way to the file.
            QDir().mkpath(QFileInfo(path).path());
            const std::string out = path.toStdString();
            // Each case calls `paint` itself, so a picture is painted only once it has been
            // chosen. Ico16 paints both the large and the small image.
            switch (pic.format) {
            case painter::Format::Bmp24: painter::writeBmp24(pic.paint(), out); break;
            case painter::Format::Gif: painter::writeGif(pic.paint(), out, pic.gif); break;
            case painter::Format::Jpeg: painter::writeJpeg(pic.paint(), out, pic.jpegQuality); break;
            case painter::Format::Png: painter::writePng(pic.paint(), out); break;
            case painter::Format::Ico16: painter::writeIco16({pic.paint(), pic.paintSmall()}, out); break;
            }
            // The name is printed only after its writer has returned.
            std::printf("%s\n", qPrintable(file));
        }
    } catch (const std::exception& e) {
        // The first exception ends the run, and no later picture is written.
        std::fprintf(stderr, "morvane-painter: %s\n", e.what());
        return 1;
    }
    return 0;
}
