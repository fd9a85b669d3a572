// Saves the noise pictures 1 and 2 over one file, turn about, until it is killed, with
// PictureActions; "pdf" prints them to the file instead. It writes one line on its
// output after each save or print that is complete.
// Usage: save_loop png|pdf FILE
#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <cstdio>

#include "noise_picture.h"
#include "ui/features/picture_actions.h"
#include "ui/window/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    korvesta::configureApplication();
    if (argc != 3) {
        std::fprintf(stderr, "usage: save_loop png|pdf FILE\n");
        return 2;
    }
    const bool pdf = qstrcmp(argv[1], "pdf") == 0;
    const QString path = QString::fromLocal8Bit(argv[2]);
    for (unsigned turn = 0;; ++turn) {
        const QImage picture = korvesta::noisePicture(1 + turn % 2);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        const auto paint = [&picture](QPrinter& on) {
            QPainter painter;
            if (!painter.begin(&on)) return false;
            painter.drawImage(painter.viewport(), picture);
            return painter.end();
        };
        if (pdf ? korvesta::PictureActions::printWith(printer, paint)
                : korvesta::PictureActions::saveImage(picture, path))
            return 1;
        std::printf("%u\n", turn);
        std::fflush(stdout);
    }
}
