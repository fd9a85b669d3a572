#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace korvesta {

class MainWindow;

// The help, in the program's language: every family and what each box of
// their formulas holds, the domains, the view centre, the buttons, the numbers the boxes take,
// the shortcuts and a part about the program. A window of its own over the main
// window; closing it only hides it.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent);
    // Shows the help window of window in front, made the first time beside its picture.
    static void showOver(MainWindow& window);

    [[nodiscard]] QTextBrowser& browser() const { return *m_browser; }
    // The help as rich text, built from the window's tables.
    [[nodiscard]] static QString html();
    // What the program is, its version and its licence, as rich text.
    [[nodiscard]] static QString aboutText();

private:
    QTextBrowser* m_browser;
};

}  // namespace korvesta
