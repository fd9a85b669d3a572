#include "ui/features/features.h"

#include "ui/features/coordinate_readout.h"
#include "ui/features/picture_actions.h"
#include "ui/window/main_window.h"

namespace korvesta {

void addFeatures(MainWindow& window) {
    new PictureActions(window);
    new CoordinateReadout(
        window.canvas(), [&window] { return window.freeArea(); }, &window);
}

}  // namespace korvesta
