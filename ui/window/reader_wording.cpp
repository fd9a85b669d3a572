#include "ui/window/reader_wording.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <cmath>

namespace korvesta {

namespace {

std::string utf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

class ReaderWording final : public Wording {
public:
    std::string phrase(const char* context, const char* text,
                       std::initializer_list<std::string_view> values) const override {
        return filled(utf8(QCoreApplication::translate(context, text)), values);
    }

    std::string units(double distance, std::string_view number) const override {
        // A language that counts in its own words has a translation of these;
        // without one the program speaks Arabic.
        const QString below = QCoreApplication::translate("Transformation", "%1 وحدة", "less than one unit");
        if (below == QStringLiteral("%1 وحدة")) return arabicWording().units(distance, number);
        if (distance == std::trunc(distance) && std::fabs(distance) < 1e6) {
            const int count = static_cast<int>(distance);
            return utf8(QCoreApplication::translate("Transformation", "%n وحدة", "a whole number of units", count));
        }
        // Languages count a fraction of a unit by how far it reaches: French says
        // "1,5 unité" but "2,5 unités", English "1/2 unit" but "3/2 units".
        const QString words =
            distance < 1   ? below
            : distance < 2 ? QCoreApplication::translate("Transformation", "%1 وحدة", "between one and two units")
                           : QCoreApplication::translate("Transformation", "%1 وحدة", "more than two units, not whole");
        return filled(utf8(words), {number});
    }
};

}  // namespace

const Wording& readerWording() {
    static const ReaderWording wording;
    return wording;
}

}  // namespace korvesta
