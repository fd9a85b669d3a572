#include "ui/features/user_settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace korvesta {

namespace {

const QString lastPictureFolderKey = QStringLiteral("pictures/lastFolder");

// The program's own file, apart from the native user settings, which Qt's
// dialogs would fill with their history.
QSettings open() { return {UserSettings::filePath(), QSettings::IniFormat}; }

}  // namespace

QString UserSettings::filePath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("korvesta/korvesta.conf"));
}

QString UserSettings::lastPictureFolder() { return open().value(lastPictureFolderKey).toString(); }

void UserSettings::setLastPictureFolder(const QString& folder) {
    QSettings settings = open();
    if (settings.value(lastPictureFolderKey).toString() != folder) settings.setValue(lastPictureFolderKey, folder);
}

}  // namespace korvesta
