#include "presentation/Skin.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include "presentation/PageTheme.h"

namespace {

// The kind a skinned window was given, so that a new theme finds it.
constexpr char kSkinKindProperty[] = "skinKind";

// The colours of one skin.
struct Colours {
    const char* window;
    const char* text;
    const char* frame;
    const char* buttonTop;
    const char* buttonBottom;
    const char* buttonBorder;
    const char* hover;
    const char* pressed;
    const char* disabledText;
    const char* disabledFill;
    const char* disabledBorder;
    const char* focus;      // the keyboard focus's frame: at least 3:1 against the window
    const char* selection;  // a selected row's ground: white text on it at 4.5:1 or more
};

// The colours of the main window's menus, grid headers, status bar and scroll bars. Selected
// items keep their white text at 4.5:1 or more.
struct BarColours {
    const char* menuBar;
    const char* selected;
    const char* menu;
    const char* menuText;
    const char* menuBorder;
    const char* header;
    const char* headerBorder;
    const char* status;
    const char* statusText;
    const char* handle;
    const char* handleHover;
    const char* menuDisabled;  // a disabled menu item's letters: plainly fainter than the others
};

// The ground and letters of the fields, lists, grids and check boxes that Day leaves to the
// system.
struct FieldColours {
    const char* ground;
    const char* text;
    const char* gridLines;
};

// Only the window, its frames and buttons are styled here: the text panes keep their own
// palettes, which the main window sets from the stored pane styles.
QString framesAndButtons(const Colours& c) {
    return QStringLiteral(R"(
QMainWindow, QDialog { background-color: %1; }
QLabel, QCheckBox, QRadioButton, QGroupBox { color: %2; }
QGroupBox { border: 1px solid %3; border-radius: 4px; margin-top: 1.2ex; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }
QPushButton {
    color: #ffffff; background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1,
        stop:0 %4, stop:1 %5);
    border: 1px solid %6; border-radius: 4px; padding: 3px 1px;
}
QPushButton:hover { background-color: %7; }
QPushButton:pressed { background-color: %8; }
QPushButton:disabled { color: %9; background-color: %10; border-color: %11; }
QPushButton:focus, QLineEdit:focus, QComboBox:focus, QPlainTextEdit:focus, QTableView:focus {
    border: 2px solid %12;
}
QCheckBox { border: 2px solid transparent; border-radius: 3px; }
QCheckBox:focus { border-color: %12; }
QTableView, QComboBox QAbstractItemView {
    selection-background-color: %13; selection-color: #ffffff;
}
)")
        .arg(QLatin1StringView(c.window), QLatin1StringView(c.text), QLatin1StringView(c.frame),
             QLatin1StringView(c.buttonTop), QLatin1StringView(c.buttonBottom),
             QLatin1StringView(c.buttonBorder), QLatin1StringView(c.hover),
             QLatin1StringView(c.pressed), QLatin1StringView(c.disabledText))
        .arg(QLatin1StringView(c.disabledFill), QLatin1StringView(c.disabledBorder),
             QLatin1StringView(c.focus), QLatin1StringView(c.selection));
}

QString menusAndGrids(const BarColours& c) {
    return QStringLiteral(R"(
QMenuBar { background-color: %1; color: #ffffff; }
QMenuBar::item { background: transparent; padding: 3px 8px; }
QMenuBar::item:selected { background-color: %2; }
QMenu { background-color: %3; color: %4; border: 1px solid %5; }
QMenu::item:selected { background-color: %2; color: #ffffff; }
QMenu::item:disabled { background-color: transparent; color: %10; }
QHeaderView::section {
    background-color: %6; color: #ffffff; border: 0; border-right: 1px solid %7;
    padding: 2px 4px;
}
QStatusBar { background-color: %8; color: %9; }
)")
        .arg(QLatin1StringView(c.menuBar), QLatin1StringView(c.selected), QLatin1StringView(c.menu),
             QLatin1StringView(c.menuText), QLatin1StringView(c.menuBorder),
             QLatin1StringView(c.header), QLatin1StringView(c.headerBorder),
             QLatin1StringView(c.status), QLatin1StringView(c.statusText))
        .arg(QLatin1StringView(c.menuDisabled));
}

QString scrollBars(const BarColours& c) {
    return QStringLiteral(R"(QScrollBar { background-color: %1; border: 0; }
QScrollBar:vertical { width: 14px; }
QScrollBar:horizontal { height: 14px; }
QScrollBar::handle { background-color: %2; border-radius: 3px; margin: 2px; }
QScrollBar::handle:hover { background-color: %3; }
QScrollBar::handle:vertical { min-height: 24px; }
QScrollBar::handle:horizontal { min-width: 24px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
)")
        .arg(QLatin1StringView(c.status), QLatin1StringView(c.handle),
             QLatin1StringView(c.handleHover));
}

// The fields take their colours from the program's palette, which keeps their system shape and
// size; the sheet colours only what the palette does not reach: the lists that open in windows
// of their own, and the grids' lines and corner.
QString fields(const FieldColours& c) {
    return QStringLiteral(R"(
QComboBox QAbstractItemView, QToolTip { background-color: %1; color: %2; }
QTableView { gridline-color: %3; }
QTableCornerButton::section { background-color: %1; border: 0; }
)")
        .arg(QLatin1StringView(c.ground), QLatin1StringView(c.text),
             QLatin1StringView(c.gridLines));
}

// The look of one kind of window in one page theme.
struct ThemedSkin {
    Colours window;
    BarColours bars;
    FieldColours fields;
};

constexpr ThemedSkin kGreenDay = {
    {"#dcebd9", "#143d1e", "#5e8f63", "#3f8a4c", "#215c2c", "#173f1f", "#4a9a57", "#1a4a23",
     "#c7d8c9", "#7f9e84", "#6b876f", "#c17000", "#3d8549"},
    {"#1f5a2b", "#3d8549", "#f4f9f3", "#143d1e", "#5e8f63", "#2f7039", "#1f5a2b", "#c8dec4",
     "#143d1e", "#5e8f63", "#3f8a4c", "#84998a"},
    {}};

constexpr ThemedSkin kGreenNight = {
    {"#1c2420", "#d9e6da", "#4f6b54", "#2f6a3a", "#1f4a28", "#0f2614", "#3a7a46", "#163a1d",
     "#8a9a8c", "#2a332c", "#3c4a3f", "#e0a030", "#2d6a38"},
    {"#142a18", "#3d8549", "#222b25", "#d9e6da", "#4f6b54", "#24492b", "#142a18", "#18201b",
     "#d9e6da", "#4f6b54", "#5e8f63", "#6c7a70"},
    {"#141a16", "#dfe8e0", "#34403a"}};

constexpr ThemedSkin kGreenSepia = {
    {"#ede0c4", "#3b2a10", "#a88c5a", "#8a5a2b", "#6b4420", "#4a2e14", "#9a6633", "#5a3a1c",
     "#e6dac4", "#b8a482", "#9c8866", "#1d5fa8", "#8a5a2b"},
    {"#6b4420", "#8a5a2b", "#f7efdc", "#3b2a10", "#a88c5a", "#7a4f26", "#6b4420", "#e2d3b2",
     "#3b2a10", "#a88c5a", "#8a5a2b", "#a8946e"},
    {"#fbf5e6", "#3b2a10", "#d8c8a4"}};

constexpr ThemedSkin kSurahCopyDay = {
    {"#f3e8cf", "#3b2a10", "#b89a5e", "#3d6fa8", "#254d7d", "#1b3a60", "#4a80bd", "#1b3a60",
     "#e4e9f0", "#8fa3bb", "#7a8ea6", "#e0561b", "#3d6fa8"},
    {},
    {}};

constexpr ThemedSkin kSurahCopyNight = {
    {"#1f2228", "#e4dccb", "#6b5a3a", "#2f5b8c", "#1f3f66", "#132a45", "#3a6ea8", "#132a45",
     "#8a93a0", "#2a2f38", "#3a414c", "#e0a030", "#3d6fa8"},
    {"#132a45", "#3d6fa8", "#262a31", "#e4dccb", "#6b5a3a", "#1f3f66", "#132a45", "#181b20",
     "#e4dccb", "#6b5a3a", "#8a7550", "#7a7468"},
    {"#15181c", "#e4dccb", "#3a414c"}};

constexpr ThemedSkin kSurahCopySepia = {
    {"#f3e8cf", "#3b2a10", "#b89a5e", "#8a5a2b", "#6b4420", "#4a2e14", "#9a6633", "#5a3a1c",
     "#e6dac4", "#b8a482", "#9c8866", "#1d5fa8", "#8a5a2b"},
    kGreenSepia.bars,
    {"#fffaf0", "#3b2a10", "#d8c8a4"}};

const ThemedSkin& themed(const ThemedSkin& day, const ThemedSkin& night, const ThemedSkin& sepia) {
    switch (PageThemes::inForce()) {
        case PageTheme::Day:
            return day;
        case PageTheme::Night:
            return night;
        case PageTheme::Sepia:
            return sepia;
    }
    return day;
}

QPalette fieldsPalette(const ThemedSkin& skin) {
    const QColor ground(QLatin1StringView(skin.fields.ground));
    const QColor text(QLatin1StringView(skin.fields.text));
    QPalette palette(ground, QColor(QLatin1StringView(skin.window.window)));
    for (QPalette::ColorRole role :
         {QPalette::Base, QPalette::AlternateBase, QPalette::ToolTipBase})
        palette.setColor(role, ground);
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText})
        palette.setColor(role, text);
    palette.setColor(QPalette::WindowText, QColor(QLatin1StringView(skin.window.text)));
    palette.setColor(QPalette::Highlight, QColor(QLatin1StringView(skin.window.selection)));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    const QColor faint(QLatin1StringView(skin.window.disabledText));
    palette.setColor(QPalette::PlaceholderText, faint);
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        palette.setColor(QPalette::Disabled, role, faint);
    return palette;
}

// The program's palette follows the page theme: a style sheet passes no palette from a window
// to its controls, but every control takes the program's where its sheet names no colour. Day
// keeps the system's.
void usePaletteOfThemeInForce() {
    static const QPalette system = QApplication::palette();
    static PageTheme applied = PageTheme::Day;
    const PageTheme theme = PageThemes::inForce();
    if (theme == applied)
        return;
    applied = theme;
    QApplication::setPalette(theme == PageTheme::Day
                                 ? system
                                 : fieldsPalette(themed(kGreenDay, kGreenNight, kGreenSepia)));
}

// The surah copy window's progress bar, on its fields' ground.
QString progress(const ThemedSkin& skin) {
    return QStringLiteral(R"(
QProgressBar { border: 1px solid %1; border-radius: 3px; background-color: %2; }
QProgressBar::chunk { background-color: %3; }
)")
        .arg(QLatin1StringView(skin.window.frame),
             QLatin1StringView(skin.fields.ground ? skin.fields.ground : "#fffaf0"),
             QLatin1StringView(skin.window.selection));
}

const ThemedSkin* skinOf(SkinKind kind) {
    switch (kind) {
        case SkinKind::Green:
            return &themed(kGreenDay, kGreenNight, kGreenSepia);
        case SkinKind::SurahCopy:
            return &themed(kSurahCopyDay, kSurahCopyNight, kSurahCopySepia);
        case SkinKind::SettingsOnly:
            return nullptr;
    }
    return nullptr;
}

}  // namespace

QString Skin::styleSheet() const {
    const ThemedSkin* skin = skinOf(kind_);
    if (!skin)
        return {};
    QString sheet = framesAndButtons(skin->window);
    if (skin->bars.menuBar)
        sheet += menusAndGrids(skin->bars) + scrollBars(skin->bars);
    if (kind_ == SkinKind::SurahCopy)
        sheet += progress(*skin);
    // Day's fields, lists and grids keep the system's white ground.
    if (skin->fields.ground)
        sheet += fields(skin->fields);
    return sheet;
}

QColor Skin::groundColour() const {
    const ThemedSkin* skin = skinOf(kind_);
    return skin ? QColor(QLatin1StringView(skin->window.window)) : QColor();
}

void Skin::SkinWindow(QWidget* window) const {
    usePaletteOfThemeInForce();
    window->setProperty(kSkinKindProperty, int(kind_));
    // Setting a sheet again repolishes the window and every control it holds now.
    window->setStyleSheet(styleSheet());
}

void Skin::reskinOpenWindows() {
    for (QWidget* widget : QApplication::allWidgets()) {
        const QVariant kind = widget->property(kSkinKindProperty);
        if (kind.isValid())
            Skin(SkinKind(kind.toInt())).SkinWindow(widget);
    }
}
