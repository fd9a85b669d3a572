// Makes the hidden file beside FILE that a print writes into, as another run of the
// program would, writes its path on its output and holds it until it is killed.
// Usage: part_holder FILE
#include <QFile>
#include <QString>
#include <cstdio>
#include <optional>
#include <unistd.h>

#include "ui/output/whole_file.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: part_holder FILE\n");
        return 2;
    }
    const std::optional<korvesta::PartFile> part = korvesta::newFileBeside(QString::fromLocal8Bit(argv[1]));
    if (!part) return 1;
    std::printf("%s\n", QFile::encodeName(part->path()).constData());
    std::fflush(stdout);
    for (;;) ::pause();
}
