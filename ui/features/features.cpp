#include "ui/features/features.h"

#include "ui/features/axis_numbers_overlay.h"
#include "ui/features/challenge_view.h"
#include "ui/features/coordinate_readout.h"
#include "ui/features/curve_preview.h"
#include "ui/features/curve_trace.h"
#include "ui/features/ghost_curves.h"
#include "ui/features/picture_actions.h"
#include "ui/features/picture_marks.h"
#include "ui/features/speech.h"
#include "ui/features/vertex_prediction.h"
#include "ui/features/view_grid.h"
#include "ui/window/main_window.h"

namespace korvesta {

void addFeatures(MainWindow& window) {
    new PictureActions(window);
    new ViewGrid(window);  // behind every other overlay
    auto* readout = new CoordinateReadout(
        window.canvas(), [&window] { return window.freeArea(); }, &window);
    new AxisNumbersOverlay(window, {readout});
    new MarksOverlay(window);
    auto* preview = new CurvePreview(window);
    // The previous curves lie under the preview, their switch beside its.
    (new GhostCurves(window))->stackUnder(preview);
    // The curve to match lies under the preview too, so that the student's curve shows over it.
    (new ChallengeView(window))->stackUnder(preview);
    new VertexPrediction(window);
    new CurveTrace(window, *readout);
    new Speech(window);
}

}  // namespace korvesta
