#include "ui/features/features.h"

#include "ui/features/picture_actions.h"
#include "ui/features/speech.h"
#include "ui/menu/keyboard.h"
#include "ui/overlays/axis_numbers_overlay.h"
#include "ui/overlays/coordinate_readout.h"
#include "ui/overlays/picture_marks.h"
#include "ui/overlays/view_grid.h"
#include "ui/reading/curve_sound.h"
#include "ui/reading/curve_trace.h"
#include "ui/teaching/challenge_view.h"
#include "ui/teaching/curve_preview.h"
#include "ui/teaching/ghost_curves.h"
#include "ui/teaching/vertex_prediction.h"
#include "ui/window/main_window.h"

namespace korvesta {

void addFeatures(MainWindow& window) {
    new PictureActions(window);
    addKeyboardPaths(window);
    new ViewGrid(window);  // behind every other overlay
    auto* readout = new CoordinateReadout(
        window.canvas(), [&window] { return window.freeArea(); }, window.labelPlaces(), &window);
    new AxisNumbersOverlay(window);
    new MarksOverlay(window);
    auto* preview = new CurvePreview(window);
    // The previous curves lie under the preview, their switch beside its.
    (new GhostCurves(window))->stackUnder(preview);
    // The curve to match lies under the preview too, so that the student's curve shows over it.
    (new ChallengeView(window))->stackUnder(preview);
    new VertexPrediction(window);
    auto* trace = new CurveTrace(window, *readout);
    new CurveSound(window, *trace);
    new Speech(window);
}

}  // namespace korvesta
