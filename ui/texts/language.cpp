#include "ui/texts/language.h"

#include <QGuiApplication>

namespace korvesta {

namespace {
QString inUse = QStringLiteral("ar");
}

void useLanguage(const QString& code) {
    inUse = code;
    QGuiApplication::setLayoutDirection(code == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
}

}  // namespace korvesta
