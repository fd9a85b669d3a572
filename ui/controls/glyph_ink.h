#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

namespace korvesta {

// Where the glyphs of a line of text leave ink, in pixels, with the
// text drawn by QPainter::drawText in the given direction at the origin (the origin on its baseline, at the
// left end of its advance). Measured by drawing it, so that dots and tails count.
[[nodiscard]] QRectF glyphInk(const QFont& font, const QString& text, Qt::LayoutDirection direction = Qt::RightToLeft);

}  // namespace korvesta
