// The settings row's values in the window's controls, the pane styles, the interface language
// and the steps that run once after start.
#include <QMenu>
#include <array>

#include "FontWarmUp.h"
#include "PaneStyleRules.h"
#include "Quran1.h"
#include "RecordGrid.h"
#include "RecordSource.h"
#include "SettingsRow.h"
#include "SettingsStore.h"
#include "Surat1.h"
#include "Translators.h"
#include "VerseScriptMenu.h"

using namespace Qt::StringLiterals;

// A pane with its style controls and the settings-row fields behind them.
struct Quran1::PaneStyle {
    QPlainTextEdit* pane;
    QComboBox* fontList;
    settings::Setting<settings::Text> font;
    QComboBox* sizeList;
    settings::Setting<settings::Text> size;
    QCheckBox* boldBox;
    settings::Setting<settings::BoldFlag> bold;
    bool italicOff;  // the style application leaves the Arabic explanation's italic alone
};

std::array<Quran1::PaneStyle, 4> Quran1::paneStyles() const {
    using namespace settings;
    return {{
        {Text4, Combo2, kVerseFont, Combo6, kVerseSize, Check0, kVerseBold, true},
        {Te1, Combo3, kArabicFont, Combo7, kArabicSize, Check1, kArabicBold, false},
        {TE2, Combo4, kKurdishFont, Combo8, kKurdishSize, Check3, kKurdishBold, true},
        {TE3, Combo5, kEnglishFont, Combo9, kEnglishSize, Check2, kEnglishBold, true},
    }};
}

QString Quran1::Text2() const {
    return sources.Data2->read(settings::kLanguage);
}
void Quran1::setText2(const QString& name) {
    sources.Data2->write(settings::kLanguage, name);
}
QString Quran1::Text13() const {
    return sources.Data2->value(settings::kEnglishBold.key);
}

void Quran1::bindToSettingsRow() {
    SettingsRow& row = *sources.Data2;
    // The search results start empty: the table the source opened on is no search's result,
    // and a stored word the query cannot take leaves the results as they were.
    sources.Data1->clearRecordSet();
    // The stored word runs the search once, as any change of the box does.
    connect(Text, &QLineEdit::textChanged, this, &Quran1::Text_Change);
    Text->setText(row.read(settings::kSearchWord));
    // A change whose procedure changed the box again (leading blanks) is stale by now: the
    // nested change stored the text the box holds. A burst of keystrokes is synced at once.
    connect(Text, &QLineEdit::textChanged, this, [this, &row](const QString& text) {
        if (text == Text->text())
            row.writeSoon(settings::kSearchWord, text);
    });
    Text->installEventFilter(this);

    // Connected first, so that the stored sizes taking their lists reach the panes.
    connectStyleTriggers();
    for (const PaneStyle& style : paneStyles()) {
        style.fontList->setEditText(row.read(style.font));
        connect(style.fontList, &QComboBox::editTextChanged, this,
                [&row, font = style.font](const QString& text) { row.write(font, text); });
        // A stored size that is not an entry leaves the list without a selection.
        style.sizeList->setCurrentIndex(style.sizeList->findText(row.read(style.size)));
        connect(style.sizeList, &QComboBox::currentTextChanged, this,
                [&row, size = style.size](const QString& text) {
                    if (!text.isEmpty())
                        row.write(size, text);
                });
    }
    Label1->setText(row.read(settings::kSurahPosition));
    Label3->setText(row.read(settings::kSurahPosition));
}

void Quran1::connectStyleTriggers() {
    for (const PaneStyle& style : paneStyles()) {
        for (QComboBox* list : {style.fontList, style.sizeList}) {
            // A pick by code changes the selection; picking the selected entry again is a pick
            // too. Typing a name is none.
            connect(list, &QComboBox::currentIndexChanged, this, [this] { Timer2.arm(1); });
            connect(list, &QComboBox::activated, this, [this] { Timer2.arm(1); });
        }
        connect(style.boldBox, &QCheckBox::stateChanged, this,
                [this, box = style.boldBox, bold = style.bold] { Check_Click(box, bold); });
    }
}

void Quran1::Check_Click(QCheckBox* box, const settings::Setting<settings::BoldFlag>& bold) {
    Timer2.arm(1);
    sources.Data2->write(bold, box->isChecked());
}

void Quran1::ApplyPaneStyles() {
    const std::array<PaneStyle, 4> styles = paneStyles();
    for (const PaneStyle& style : styles) {
        QFont font = PaneStyleRules::withNameAndSize(
            style.pane->font(), style.fontList->currentText(), style.sizeList->currentText());
        if (style.italicOff)
            font.setItalic(false);
        style.pane->setFont(font);
    }
    for (const PaneStyle& style : styles) {
        const bool bold = sources.Data2->read(style.bold);
        QFont font = style.pane->font();
        font.setBold(bold);
        style.pane->setFont(font);
        // A box whose state changes rewrites its flag to match; the application it asks for
        // would change nothing, and the disarm below drops it.
        style.boldBox->setChecked(bold);
    }
    Text4->setFont(scriptMenu_->verseFont(Text4->font()));
    Timer2.arm(0);
}

void Quran1::Reset1_Click() {
    const std::array<PaneStyle, 4> styles = paneStyles();
    // Setting a font list's text is no pick; a size list whose selection changes is one.
    for (const PaneStyle& style : styles)
        style.fontList->setEditText(style.font.factoryValue());
    for (const PaneStyle& style : styles)
        style.sizeList->setCurrentIndex(style.sizeList->findText(style.size.factoryValue()));
    showLanguage(UiLanguage::English, CaptionVariant::Reset);
    for (const PaneStyle& style : styles)
        style.boldBox->setChecked(style.bold.factoryValue());
    // Applied at once, whatever changed: a font name set alone asks for no application.
    ApplyPaneStyles();
    announceLanguage(UiLanguage::English);
}

void Quran1::Ar_Click() {
    switchLanguage(UiLanguage::Arabic);
}
void Quran1::En_Click() {
    switchLanguage(UiLanguage::English);
}
void Quran1::Ku_Click() {
    switchLanguage(UiLanguage::Kurdish);
}

void Quran1::switchLanguage(UiLanguage language) {
    showLanguage(language, CaptionVariant::Menu);
    announceLanguage(language);
}

void Quran1::showLanguage(UiLanguage language, CaptionVariant variant) {
    occasion_ = variant;
    language_ = language;
    useTranslationsOf(language);
    // Written at once, also where the translations stay the same: the occasion may differ.
    writeCaptions();
    surat1()->writeCaptions();
    Ar->setChecked(language == UiLanguage::Arabic);
    En->setChecked(language == UiLanguage::English);
    Ku->setChecked(language == UiLanguage::Kurdish);
}

// Stores the language and shows its count word; the new captions get the skin.
void Quran1::announceLanguage(UiLanguage language) {
    setText2(storedName(language));
    Timer11.arm(1);
    Skin1.SkinWindow(this);
}

void Quran1::Timer3_Timer() {
    Timer5.arm(intervals.textDirections);
    // Only a name stored exactly as written applies. Anything else shows the factory language
    // and stays stored as it is until the user chooses one.
    if (const std::optional<UiLanguage> language = languageStoredAs(Text2())) {
        showLanguage(*language, CaptionVariant::StartUp);
        setText2(storedName(*language));
    } else {
        showLanguage(UiLanguage::English, CaptionVariant::StartUp);
    }
    Skin1.SkinWindow(this);
    Timer3.arm(0);
    emptyPanes();
    // Read before the search, which stores its own first match.
    const QString match = sources.store->read(settings::kSearchMatch);
    engine_.searchStoredWord(Text->text());
    resumeStoredMatch(match);
    fillPanesFromSearchResult();
    warmUpFonts({Text4, Te1, TE2, TE3, DBGrid1, DBGrid2});
}

void Quran1::Timer5_Timer() {
    const std::pair<QPlainTextEdit*, Qt::LayoutDirection> panes[] = {{Text4, Qt::RightToLeft},
                                                                     {Te1, Qt::RightToLeft},
                                                                     {TE2, Qt::RightToLeft},
                                                                     {TE3, Qt::LeftToRight}};
    for (const auto& [pane, direction] : panes) {
        pane->setLayoutDirection(direction);
        QTextOption option = pane->document()->defaultTextOption();
        option.setTextDirection(direction);
        pane->document()->setDefaultTextOption(option);
    }
    Timer5.arm(0);
}
