/*
 * Builds the four read-only text panes in their frames, each with an editable font list, a size
 * list and a bold box under it, and keeps them in step with a settings row. Texts reach the panes
 * through show(), which rewrites only a pane whose text differs from the copy kept in shown_, and
 * then paints marks as extra selections. Style changes flow from the controls into the row and arm
 * Timer2, whose applyStyles() puts the lists and the row's bold flags into the pane fonts and then
 * disarms it; Timer5 runs turnTextDirections() the same way. Until bindToSettingsRow() runs, the
 * lists hold only their creation state.
 */
#include "mainwindow/VersePanes.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>

#include "copying/ExactCopyEdit.h"
#include "data/SettingsRow.h"
#include "database/Schema.h"
#include "fonts/FontSubstitutions.h"
#include "mainwindow/ClientArea.h"
#include "mainwindow/NamedControls.h"
#include "mainwindow/OpaqueWidget.h"
#include "mainwindow/PaneTextLayout.h"
#include "mainwindow/TypedListText.h"
#include "presentation/CaptionWriter.h"
#include "presentation/PageTheme.h"
#include "presentation/PaneStyleRules.h"

using namespace Qt::StringLiterals;

// A pane's style controls and the settings-row fields behind them.
struct VersePanes::Style {
    // The pane the other members style; styles() builds one Style per pane from the enum-indexed
    // arrays.
    QPlainTextEdit* pane;
    QComboBox* fontList;
    // Setting descriptors read and written through row_; factoryValue() gives the value
    // resetStyles() restores.
    settings::Setting<settings::Text> font;
    QComboBox* sizeList;
    settings::Setting<settings::Text> size;
    QCheckBox* boldBox;
    settings::Setting<settings::BoldFlag> bold;
    bool italicOff;  // the style application leaves the Arabic explanation's italic alone
};

namespace {

// Makes one read-only pane in `frame`. The PaneTextLayout is installed here, so follow() can later
// cast the document's layout to it. AlignAbsolute keeps AlignRight at the right edge even after
// turnTextDirections() makes the pane right to left, where a plain AlignRight would be mirrored to
// the left edge.
QPlainTextEdit* createPane(QWidget* frame, const QString& name, const QColor& background,
                           Qt::Alignment alignment, const QRect& geometry) {
    auto* edit = new ExactCopyEdit(frame);
    edit->setObjectName(name);
    PaneTextLayout::install(edit);
    edit->setReadOnly(true);
    // Keyboard selection is added to the mouse selection, so a pane that has the focus can select
    // by keys.
    edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Lines wrap, a word wider than the pane too: a side scroll bar would hide the line it
    // appears under.
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Its colours come with the page theme.
    OpaqueWidget::keepScrollArea(edit, background);
    QTextOption option = edit->document()->defaultTextOption();
    option.setAlignment(alignment | Qt::AlignAbsolute);
    edit->document()->setDefaultTextOption(option);
    edit->setGeometry(geometry);
    // The read-only panes take the focus to scroll by keys, and pass Tab on.
    edit->setTabChangesFocus(true);
    edit->setFocusPolicy(Qt::StrongFocus);
    return edit;
}

// Builds one extra selection over [start, start + length): for start 5 and length 3, the anchor
// sits at 5 and the cursor at 8, covering three characters. The colour is the current page mark;
// colour() later repaints every mark with its own pane's theme mark.
QTextEdit::ExtraSelection matchMark(QPlainTextEdit* pane, qsizetype start, qsizetype length) {
    QTextEdit::ExtraSelection mark;
    mark.cursor = QTextCursor(pane->document());
    mark.cursor.setPosition(int(start));
    mark.cursor.setPosition(int(start + length), QTextCursor::KeepAnchor);
    // A ground the pane's letters stay readable on.
    mark.format.setBackground(currentPageColours().mark);
    return mark;
}

// Marks the pane's matched words and scrolls the first into view.
void showMarks(QPlainTextEdit* pane, const QList<TextSpan>& spans) {
    QList<QTextEdit::ExtraSelection> marks;
    for (const TextSpan& span : spans)
        marks.append(matchMark(pane, span.start, span.length));
    // Replaces all earlier marks, so an empty list clears them and leaves the caret and scroll
    // position as they were.
    pane->setExtraSelections(marks);
    if (marks.isEmpty())
        return;
    // The first span in list order gets the caret, whether or not it is the earliest in the text;
    // the cursor carries no selection, so setTextCursor drops any selection the reader made.
    QTextCursor first(pane->document());
    first.setPosition(marks.front().cursor.selectionStart());
    pane->setTextCursor(first);
    pane->ensureCursorVisible();
}

// Builds a sheet from colour names, e.g. QPlainTextEdit { color: #000000; background-color:
// #ffffff; }. The selection colours are added only when the selection background is a valid
// colour; otherwise the platform's selection colours stay.
QString paneStyleSheet(const PageColours& pane, const PageColours& selection) {
    QString sheet = u"QPlainTextEdit { color: %1; background-color: %2; "_s.arg(
        pane.text.name(), pane.background.name());
    if (selection.background.isValid()) {
        sheet += u"selection-background-color: %1; selection-color: %2; "_s.arg(
            selection.background.name(), selection.text.name());
    }
    return sheet + u'}';
}

}  // namespace

VersePanes::VersePanes(QObject& window, const Frames& frames, SettingsRow& row,
                       VerseShown verseShown)
    : QObject(&window), row_(row), verseShown_(std::move(verseShown)) {
    // The verse pane's scroll-area ground takes the current page background, and the explanation
    // panes take the theme's explanation background; colour() below adds the style sheets.
    const QColor verse = currentPageColours().background;
    const QColor explanation = PageThemes::explanationColours(PageThemes::inForce()).background;
    const auto right = Qt::AlignRight;
    // Geometries are relative to each frame. Each control row below starts 6 pixels under its
    // pane: verse 20 + 98 + 6 = 124, Kurdish and Arabic 20 + 136 + 6 = 162, English 20 + 54 + 6 =
    // 80.
    panes_[Verse] = createPane(frames[Verse], u"Text4"_s, verse, right, {8, 20, 673, 98});
    panes_[Kurdish] = createPane(frames[Kurdish], u"TE2"_s, explanation, right, {8, 20, 329, 136});
    panes_[Arabic] = createPane(frames[Arabic], u"Te1"_s, explanation, right, {8, 20, 329, 136});
    panes_[English] =
        createPane(frames[English], u"TE3"_s, explanation, Qt::AlignLeft, {8, 20, 673, 54});

    // Under each pane its font list, size list and bold box on one row. The font list is wide
    // enough for every name it offers, in its field and in its list.
    const std::tuple<Pane, QPoint, int, QStringList> rows[] = {
        {Verse, {8, 124}, 150, {u"Combo2"_s, u"Combo6"_s, u"Check0"_s}},
        {Kurdish, {8, 162}, 160, {u"Combo4"_s, u"Combo8"_s, u"Check3"_s}},
        {Arabic, {8, 162}, 160, {u"Combo3"_s, u"Combo7"_s, u"Check1"_s}},
        {English, {8, 80}, 160, {u"Combo5"_s, u"Combo9"_s, u"Check2"_s}}};
    // Each row runs left to right from `at`. For the verse, the font list spans 8 to 158, then a
    // 4-pixel gap, the size list at 162 (46 wide), another 4-pixel gap and the bold box at 212,
    // since fontWidth + 54 = fontWidth + 4 + 46 + 4.
    for (const auto& [pane, at, fontWidth, names] : rows) {
        QWidget* frame = frames[pane];
        QComboBox* font = namedControl<QComboBox>(frame, names[0], {at.x(), at.y(), fontWidth, 24});
        fontLists_[pane] = font;
        sizeLists_[pane] =
            namedControl<QComboBox>(frame, names[1], {at.x() + fontWidth + 4, at.y(), 46, 24});
        boldBoxes_[pane] =
            namedControl<QCheckBox>(frame, names[2], {at.x() + fontWidth + 54, at.y(), 62, 24});
        // Editable, so any family name can be typed; NoInsert keeps typed names out of the
        // entries, and ElideNone lets the drop-down show whole names.
        font->setEditable(true);
        font->setInsertPolicy(QComboBox::NoInsert);
        font->view()->setTextElideMode(Qt::ElideNone);
        keepTypedText(font);
        boldBoxes_[pane]->setText(tr("Bold"));
    }
    // fillStyleLists() runs before connectStyleTriggers(), which only bindToSettingsRow() calls,
    // so filling the lists arms no timer.
    colour();
    fillStyleLists();

    Timer2.setParent(this);
    Timer2.setObjectName(u"Timer2"_s);
    Timer5.setParent(this);
    Timer5.setObjectName(u"Timer5"_s);
    // Each timeout runs one pass: Timer2 the style application, Timer5 the direction turn. Each
    // pass disarms its own timer at its end.
    connect(&Timer2, &QTimer::timeout, this, &VersePanes::applyStyles);
    connect(&Timer5, &QTimer::timeout, this, &VersePanes::turnTextDirections);
}

void VersePanes::fillStyleLists() {
    // Sizes go up by 1 from 8 to 14, then by 2 up to 44: 8, 9, …, 13, 14, 16, …, 44, which makes
    // 22 entries, added to every size list.
    for (int n = 8; n <= 44; n += n < 14 ? 1 : 2) {
        for (QComboBox* sizes : sizeLists_)
            sizes->addItem(QString::number(n));
    }
    const QStringList verseFonts = {
        u"Andalus"_s, u"Arial"_s,  u"Courier New"_s,     u"Microsoft Sans Serif"_s,
        u"System"_s,  u"Tahoma"_s, u"Times New Roman"_s, u"Traditional Arabic"_s};
    // Only the verse list adds the program's verse family after the eight shared names; the Arabic
    // list gets the same eight without it.
    fontLists_[Verse]->addItems(verseFonts);
    fontLists_[Verse]->addItem(kVerseFontFamily.toString());
    fontLists_[Arabic]->addItems(verseFonts);
    fontLists_[Kurdish]->addItems({u"Courier"_s, u"Quran Kurdish Tafseer"_s, u"Tahoma-K"_s});
    fontLists_[English]->addItems({u"Andalus"_s, u"Arial"_s, u"Courier New"_s, u"Fixedsys"_s,
                                   u"Microsoft Sans Serif"_s, u"MS Sans Serif"_s, u"System"_s,
                                   u"Tahoma"_s, u"Times New Roman"_s, u"Traditional Arabic"_s});
    // Filling a list selects its first entry; the lists keep their creation state until the
    // settings row gives them their values.
    for (QComboBox* sizes : sizeLists_)
        sizes->setCurrentIndex(-1);
    // Indexed by the Pane enum (Verse, Arabic, Kurdish, English). Because the lists are editable,
    // a name set here need not be one of the list's entries.
    const QString firstFonts[] = {u"Traditional Arabic"_s, u"Traditional Arabic"_s,
                                  u"Tahoma-Quvel"_s, u"Verdana"_s};
    // Counts through the enum's values as std::size_t, from 0 to 3.
    for (std::size_t pane = Verse; pane <= English; ++pane) {
        fontLists_[pane]->setCurrentIndex(-1);
        fontLists_[pane]->setEditText(firstFonts[pane]);
    }
}

// Returns a fresh array on each call, in the order Verse, Arabic, Kurdish, English; only the
// Arabic entry keeps its italic in applyStyles().
std::array<VersePanes::Style, 4> VersePanes::styles() const {
    using namespace settings;
    return {{
        {panes_[Verse], fontLists_[Verse], kVerseFont, sizeLists_[Verse], kVerseSize,
         boldBoxes_[Verse], kVerseBold, true},
        {panes_[Arabic], fontLists_[Arabic], kArabicFont, sizeLists_[Arabic], kArabicSize,
         boldBoxes_[Arabic], kArabicBold, false},
        {panes_[Kurdish], fontLists_[Kurdish], kKurdishFont, sizeLists_[Kurdish], kKurdishSize,
         boldBoxes_[Kurdish], kKurdishBold, true},
        {panes_[English], fontLists_[English], kEnglishFont, sizeLists_[English], kEnglishSize,
         boldBoxes_[English], kEnglishBold, true},
    }};
}

std::array<QWidget*, 4> VersePanes::paneRound(Pane pane) const {
    return {panes_[pane], fontLists_[pane], sizeLists_[pane], boldBoxes_[pane]};
}

QString VersePanes::verseFontName() const {
    // Whatever is typed or picked, not necessarily one of the list's entries.
    return fontLists_[Verse]->currentText();
}

void VersePanes::follow(ClientArea& client) {
    // The lambda captures `client` by reference, so the client area must outlive these panes'
    // connections. The cast finds the PaneTextLayout that createPane() installed.
    for (QPlainTextEdit* pane : {panes_[Verse], panes_[Kurdish], panes_[Arabic], panes_[English]}) {
        client.follow(pane, kGrows, kGrows);
        // A new font relays the pane out, so this follows its font as well as its text; queued
        // so that the edit finishes the layout that found the line.
        connect(
            qobject_cast<PaneTextLayout*>(pane->document()->documentLayout()),
            &PaneTextLayout::tallerLine, this,
            [&client, pane] {
                // Both heights are measured when the queued call runs, after the layout has
                // finished.
                client.keepHeight(pane, PaneTextLayout::heightForOneLine(pane),
                                  PaneTextLayout::heightForLinesLaidOut(pane));
            },
            Qt::QueuedConnection);
    }
    for (std::size_t pane = Verse; pane <= English; ++pane) {
        for (QWidget* under :
             {static_cast<QWidget*>(fontLists_[pane]), static_cast<QWidget*>(sizeLists_[pane]),
              static_cast<QWidget*>(boldBoxes_[pane])})
            client.follow(under, kStays, kMoves);
    }
}

// Texts go in before marks, since the marks' spans are positions in the new texts; each of the
// three parts of `shown` is applied only when it is set.
void VersePanes::show(const PanesShown& shown) {
    if (shown.texts) {
        // Laying out a long Arabic explanation costs more than the search: a pane whose text
        // stays the same is left alone.
        const PaneTexts& texts = *shown.texts;
        // Listed in enum order, so paneTexts[pane] pairs with panes_[pane]. The comparison uses
        // the kept copy in shown_, so a text equal to the one last written skips replaceText.
        const std::pair<const QString*, QString*> paneTexts[] = {{&texts.verse, &shown_.verse},
                                                                 {&texts.arabic, &shown_.arabic},
                                                                 {&texts.kurdish, &shown_.kurdish},
                                                                 {&texts.english, &shown_.english}};
        for (std::size_t pane = Verse; pane <= English; ++pane) {
            const auto& [text, paneShows] = paneTexts[pane];
            if (*paneShows != *text) {
                PaneTextLayout::replaceText(panes_[pane], *text);
                *paneShows = *text;
            }
        }
        // The kept ordinal comes from the texts, while the callback gets the ordinal and place
        // carried on `shown` itself.
        shown_.ordinal = texts.ordinal;
        verseShown_(shown.ordinal, shown.place);
    }
    if (shown.explanationMarks)
        markExplanations(*shown.explanationMarks);
    if (shown.verseMarks)
        markVerse(*shown.verseMarks);
}

void VersePanes::empty() {
    // A default PanesShown with default texts: each pane whose kept text differs gets the default
    // one, no marks are asked for, and verseShown_ hears the default ordinal and place.
    PanesShown empty;
    empty.texts.emplace();
    show(empty);
}

void VersePanes::markVerse(const QList<TextSpan>& spans) {
    showMarks(panes_[Verse], spans);
}

void VersePanes::markExplanations(const ExplanationMarks& marks) {
    const std::pair<Pane, const QString*> explanations[] = {{Arabic, &schema::kArabicTable},
                                                            {Kurdish, &schema::kKurdishTable},
                                                            {English, &schema::kEnglishTable}};
    // Each explanation pane is marked with the spans ExplanationMarks gives for its table name,
    // found in the pane's current plain text.
    for (const auto& [pane, table] : explanations)
        showMarks(panes_[pane], marks.spansIn(*table, panes_[pane]->toPlainText()));
}

void VersePanes::bindToSettingsRow() {
    // Connected first, so that the stored sizes taking their lists reach the panes.
    connectStyleTriggers();
    // Stored values go into the controls before their write-back handlers are connected, so
    // loading writes nothing back. The bold boxes are not set here; applyStyles() sets them from
    // the row's bold flags.
    for (const Style& style : styles()) {
        style.fontList->setEditText(row_.read(style.font));
        connect(style.fontList, &QComboBox::editTextChanged, this,
                [this, font = style.font](const QString& text) { row_.write(font, text); });
        // A stored size that is not an entry leaves the list without a selection.
        style.sizeList->setCurrentIndex(style.sizeList->findText(row_.read(style.size)));
        connect(style.sizeList, &QComboBox::currentTextChanged, this,
                [this, size = style.size](const QString& text) {
                    // An empty text comes from a list left without a selection, as with an unknown
                    // stored size; it is not stored, so the stored value survives.
                    if (!text.isEmpty())
                        row_.write(size, text);
                });
    }
}

void VersePanes::connectStyleTriggers() {
    for (const Style& style : styles()) {
        for (QComboBox* list : {style.fontList, style.sizeList}) {
            // A pick by code changes the selection; picking the selected entry again is a pick
            // too. Typing a name is none.
            connect(list, &QComboBox::currentIndexChanged, this, [this] { Timer2.arm(1); });
            connect(list, &QComboBox::activated, this, [this] { Timer2.arm(1); });
        }
        connect(style.boldBox, &QCheckBox::stateChanged, this,
                [this, box = style.boldBox, bold = style.bold] {
                    Timer2.arm(1);
                    // The box writes its flag to the row at once, because applyStyles() takes bold
                    // from the row, not from the box.
                    row_.write(bold, box->isChecked());
                });
    }
}

void VersePanes::applyStyles() {
    // Two passes: the first puts each list's name and size into its pane's font, and the second
    // adds bold from the row to the font the first pass set. The verse adjustment comes last, so
    // it works on the finished name and size; the final arm(0) disarms Timer2.
    const std::array<Style, 4> all = styles();
    for (const Style& style : all) {
        QFont font = PaneStyleRules::withNameAndSize(
            style.pane->font(), style.fontList->currentText(), style.sizeList->currentText());
        // Clears italic for the verse, Kurdish and English panes; the Arabic pane keeps whatever
        // italic its font had.
        if (style.italicOff)
            font.setItalic(false);
        style.pane->setFont(font);
    }
    for (const Style& style : all) {
        const bool bold = row_.read(style.bold);
        QFont font = style.pane->font();
        font.setBold(bold);
        style.pane->setFont(font);
        // A box whose state changes rewrites its flag to match; the application it asks for
        // would change nothing, and the disarm below drops it.
        style.boldBox->setChecked(bold);
    }
    if (adjustVerseFont_)
        panes_[Verse]->setFont(adjustVerseFont_(panes_[Verse]->font()));
    Timer2.arm(0);
}

void VersePanes::resetStyles() {
    // Each part is set in its own pass. Once bindToSettingsRow() has connected its handlers, the
    // font and size lists store their factory values through them, and a bold box that changes
    // state writes its factory flag, so applyStyles() reads the factory bold.
    const std::array<Style, 4> all = styles();
    // Setting a font list's text is no pick; a size list whose selection changes is one.
    for (const Style& style : all)
        style.fontList->setEditText(style.font.factoryValue());
    for (const Style& style : all)
        style.sizeList->setCurrentIndex(style.sizeList->findText(style.size.factoryValue()));
    for (const Style& style : all)
        style.boldBox->setChecked(style.bold.factoryValue());
    // Applied at once, whatever changed: a font name set alone asks for no application.
    applyStyles();
}

void VersePanes::turnTextDirections() {
    // English runs left to right and the other three right to left. Both the widget's direction
    // and the document's default text direction are set, and the AlignAbsolute alignment from
    // createPane() keeps each pane's edge. The pass ends by disarming Timer5.
    for (QPlainTextEdit* pane : panes_) {
        const Qt::LayoutDirection direction =
            pane == panes_[English] ? Qt::LeftToRight : Qt::RightToLeft;
        pane->setLayoutDirection(direction);
        QTextOption option = pane->document()->defaultTextOption();
        option.setTextDirection(direction);
        pane->document()->setDefaultTextOption(option);
    }
    Timer5.arm(0);
}

void VersePanes::colour() {
    const PageTheme theme = PageThemes::inForce();
    const PageColours selection = PageThemes::selectionColours(theme);
    // The verse pane takes the theme's verse colours and the others its explanation colours, each
    // through the style sheet and the viewport ground. Marks already shown are repainted with
    // their pane's mark colour, since matchMark() used the colour in force when they were made.
    for (QPlainTextEdit* pane : panes_) {
        const PageColours colours = pane == panes_[Verse] ? PageThemes::verseColours(theme)
                                                          : PageThemes::explanationColours(theme);
        pane->setStyleSheet(paneStyleSheet(colours, selection));
        OpaqueWidget::setGround(pane->viewport(), colours.background);
        // The words marked now take the theme's mark.
        QList<QTextEdit::ExtraSelection> marks = pane->extraSelections();
        for (QTextEdit::ExtraSelection& mark : marks)
            mark.format.setBackground(colours.mark);
        pane->setExtraSelections(marks);
    }
}

void VersePanes::writeCaptions() {
    for (QCheckBox* bold : boldBoxes_)
        writeCaption(*bold, tr("Bold"));
}

void VersePanes::describe() {
    // Each pane's name and description, then those of its font, its size and its bold box.
    const std::array<std::array<QString, 7>, 4> words = {{
        {tr("Verse"), tr("The chosen verse with its surah and number, to read only."),
         tr("Verse font"), tr("The font of the verse pane."), tr("Verse font size"),
         tr("The letter size of the verse pane."), tr("Bold letters in the verse pane.")},
        {tr("Arabic explanation"),
         tr("The Miasar explanation of the verse in Arabic, to read only."),
         tr("Arabic explanation font"), tr("The font of the Arabic explanation pane."),
         tr("Arabic explanation font size"), tr("The letter size of the Arabic explanation pane."),
         tr("Bold letters in the Arabic explanation pane.")},
        {tr("Kurdish explanation"),
         tr("The Easy explanation of the verse in Kurdish, to read only."),
         tr("Kurdish explanation font"), tr("The font of the Kurdish explanation pane."),
         tr("Kurdish explanation font size"),
         tr("The letter size of the Kurdish explanation pane."),
         tr("Bold letters in the Kurdish explanation pane.")},
        {tr("English explanation"),
         tr("The Noble explanation of the verse in English, to read only."),
         tr("English explanation font"), tr("The font of the English explanation pane."),
         tr("English explanation font size"),
         tr("The letter size of the English explanation pane."),
         tr("Bold letters in the English explanation pane.")},
    }};
    // The rows of `words` follow the enum order, so words[pane] picks the right one; the bold box
    // gets no name, only a description.
    for (const Pane pane : {Verse, Arabic, Kurdish, English}) {
        const auto& [name, description, font, fontDescription, size, sizeDescription, bold] =
            words[pane];
        ::describe(*panes_[pane], name, description);
        ::describe(*fontLists_[pane], font, fontDescription);
        ::describe(*sizeLists_[pane], size, sizeDescription);
        ::describe(*boldBoxes_[pane], {}, bold);
    }
}
