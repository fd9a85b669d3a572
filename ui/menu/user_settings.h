#pragma once

#include <QString>
#include <optional>

namespace korvesta {

// What the program keeps between runs: only what a user chose beyond the
// designed window: the notation and the language chosen, whether the curve being
// edited is previewed, whether the grid fills the view, whether the program speaks, whether the curve traced is
// heard, and the folder a picture was last saved in. The window's place, its boxes and its colours always start as
// designed. Kept in korvesta/korvesta.conf in the user's configuration folder ($XDG_CONFIG_HOME, else ~/.config), read
// and written at each use; a file that cannot be read or written only means nothing is remembered.
class UserSettings {
public:
    [[nodiscard]] static QString filePath();

    // The folder a picture was last saved in, empty if none.
    [[nodiscard]] static QString lastPictureFolder();
    static void setLastPictureFolder(const QString& folder);
    // The key of the notation chosen, and the code of the language chosen; empty if none.
    [[nodiscard]] static QString notation();
    static void setNotation(const QString& key);
    [[nodiscard]] static QString language();
    static void setLanguage(const QString& code);
    // Whether the curve being edited is previewed: on unless switched off.
    [[nodiscard]] static bool preview();
    static void setPreview(bool on);
    // Whether the grid, while it is drawn, fills the view at any zoom: off unless switched on.
    [[nodiscard]] static bool fillingGrid();
    static void setFillingGrid(bool on);
    // Whether the program speaks, if the user has switched it on or off.
    [[nodiscard]] static std::optional<bool> speech();
    static void setSpeech(bool on);
    // Whether the curve traced is heard, if the user ever switched it.
    [[nodiscard]] static std::optional<bool> curveSound();
    static void setCurveSound(bool on);
};

}  // namespace korvesta
