#include "ui/menu/user_settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace korvesta {

namespace {

const QString lastPictureFolderKey = QStringLiteral("pictures/lastFolder");
const QString notationKey = QStringLiteral("texts/notation");
const QString languageKey = QStringLiteral("texts/language");
const QString previewKey = QStringLiteral("drawing/preview");
const QString fillingGridKey = QStringLiteral("drawing/fillingGrid");
const QString speechKey = QStringLiteral("reading/speech");
const QString curveSoundKey = QStringLiteral("reading/curveSound");

// The program's own file, apart from the native user settings, which Qt's
// dialogs would fill with their history.
QSettings open() { return {UserSettings::filePath(), QSettings::IniFormat}; }

// Writes only a change, so that a file that cannot be written is not touched for nothing.
void set(const QString& key, const QString& value) {
    QSettings settings = open();
    if (settings.value(key).toString() != value) settings.setValue(key, value);
}

}  // namespace

QString UserSettings::filePath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("korvesta/korvesta.conf"));
}

QString UserSettings::lastPictureFolder() { return open().value(lastPictureFolderKey).toString(); }

void UserSettings::setLastPictureFolder(const QString& folder) { set(lastPictureFolderKey, folder); }

QString UserSettings::notation() { return open().value(notationKey).toString(); }

void UserSettings::setNotation(const QString& key) { set(notationKey, key); }

QString UserSettings::language() { return open().value(languageKey).toString(); }

void UserSettings::setLanguage(const QString& code) { set(languageKey, code); }

bool UserSettings::preview() { return open().value(previewKey, true).toBool(); }

void UserSettings::setPreview(bool on) { set(previewKey, on ? QStringLiteral("true") : QStringLiteral("false")); }

bool UserSettings::fillingGrid() { return open().value(fillingGridKey, false).toBool(); }

void UserSettings::setFillingGrid(bool on) {
    set(fillingGridKey, on ? QStringLiteral("true") : QStringLiteral("false"));
}

std::optional<bool> UserSettings::speech() {
    const QVariant value = open().value(speechKey);
    if (!value.isValid()) return std::nullopt;
    return value.toBool();
}

void UserSettings::setSpeech(bool on) { set(speechKey, on ? QStringLiteral("true") : QStringLiteral("false")); }
std::optional<bool> UserSettings::curveSound() {
    const QVariant on = open().value(curveSoundKey);
    return on.isValid() ? std::optional(on.toBool()) : std::nullopt;
}

void UserSettings::setCurveSound(bool on) { set(curveSoundKey, on ? QStringLiteral("true") : QStringLiteral("false")); }

}  // namespace korvesta
