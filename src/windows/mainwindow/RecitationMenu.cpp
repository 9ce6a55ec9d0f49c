/*
 * Builds the Recitation menu in the window's menu bar and plays the reader's recordings of single
 * verses, from a chosen folder, through a media player made on first use. Each play item turns the
 * verse in the panes (`ordinal_`, set by `showVerse`) into a `RecitationPlaylist` and hands it to
 * `play`, which sets `reciting_` and calls `startCurrent`. `startCurrent` skips verses that have
 * no surah or no recording, moves the panes to the verse, fills the status label and starts the
 * player, or calls `stop` once the playlist runs out. The player's end of a recording or its error
 * calls `next`, so each recording's end starts the one after it. `enableItems` and `caption` are
 * run again after any change to the folder, the verse, `reciting_` or `paused_`, since the items'
 * state and the Pause/Resume text come from them.
 */
#include "mainwindow/RecitationMenu.h"

#include <QActionGroup>
#include <QAudioOutput>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMediaPlayer>
#include <QMenuBar>
#include <QSpinBox>
#include <QStatusBar>

#include "corpus/SurahCatalogue.h"
#include "data/SettingsStore.h"
#include "mainwindow/SimilarVersesWindow.h"
#include "presentation/Announcement.h"
#include "presentation/CaptionWriter.h"
#include "presentation/Translators.h"

using namespace Qt::StringLiterals;

namespace {

// The speed items are added in this order, so an item's index in `speeds_` is its index here;
// `player()` and `caption()` both rely on that.
constexpr double kSpeeds[] = {0.75, 1.0, 1.25, 1.5};
// Upper bound for the repeat count, both in the range dialog and in `repeatVerse`.
constexpr int kMostRepeats = 100;

// Verse numbers within one surah, with `first` never above `last`; `times` is between 1 and
// kMostRepeats.
struct RangeAsked {
    int first = 0;
    int last = 0;
    int times = 0;
};

// Asks for verses of `surah` from `verse` on and how often to recite them; none when cancelled.
std::optional<RangeAsked> askRange(QWidget* parent, const Surah& surah, int verse,
                                   UiLanguage language) {
    QDialog dialog(parent);
    dialog.setObjectName(u"RepeatRangeDialog"_s);
    dialog.setWindowTitle(
        RecitationMenu::tr("Repeat a range of %1").arg(surahName(surah, language)));
    // The spin boxes are the dialog's children and go with it; their values are read before
    // `askRange` returns.
    auto* first = new QSpinBox(&dialog);
    auto* last = new QSpinBox(&dialog);
    auto* times = new QSpinBox(&dialog);
    first->setObjectName(u"RangeFirst"_s);
    last->setObjectName(u"RangeLast"_s);
    times->setObjectName(u"RangeTimes"_s);
    first->setRange(1, surah.verseCount);
    last->setRange(1, surah.verseCount);
    times->setRange(1, kMostRepeats);
    first->setValue(verse);
    // The proposed range is five verses, cut at the surah's end: verse 5 of a 7-verse surah
    // proposes 5 to 7, and verse 2 of a 286-verse surah proposes 2 to 6.
    last->setValue(std::min(verse + 4, surah.verseCount));
    times->setValue(3);
    auto* form = new QFormLayout(&dialog);
    form->addRow(RecitationMenu::tr("&From verse:"), first);
    form->addRow(RecitationMenu::tr("&To verse:"), last);
    form->addRow(RecitationMenu::tr("&Times:"), times);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Bounds entered the wrong way round are swapped: From 9, To 4 gives verses 4 to 9.
    return RangeAsked{std::min(first->value(), last->value()),
                      std::max(first->value(), last->value()), times->value()};
}

}  // namespace

RecitationMenu::RecitationMenu(QMainWindow& window, SettingsStore& store, GoToVerse goToVerse)
    : QObject(&window),
      window_(window),
      store_(store),
      goToVerse_(std::move(goToVerse)),
      folder_(store.read(settings::kRecitationFolder)),
      menu_(window.menuBar()->addMenu(QString())),
      speedMenu_(nullptr),
      howTo_(menu_->addAction(QString())),
      choose_(menu_->addAction(QString())),
      playVerse_(nullptr),
      playFromHere_(nullptr),
      repeatVerse_(nullptr),
      repeatRange_(nullptr),
      pause_(nullptr),
      stop_(nullptr),
      speeds_(new QActionGroup(this)),
      status_(new QLabel(&window)) {
    menu_->setObjectName(u"RecitationMenu"_s);
    // Only an instruction, never chosen; `enableItems` shows it just while no folder is set.
    howTo_->setEnabled(false);
    menu_->addSeparator();
    playVerse_ = menu_->addAction(QString());
    playFromHere_ = menu_->addAction(QString());
    repeatVerse_ = menu_->addAction(QString());
    repeatRange_ = menu_->addAction(QString());
    menu_->addSeparator();
    pause_ = menu_->addAction(QString());
    stop_ = menu_->addAction(QString());
    speedMenu_ = menu_->addMenu(QString());
    speedMenu_->setObjectName(u"RecitationSpeed"_s);
    const std::pair<QAction*, QString> names[] = {
        {howTo_, u"RecitationHowTo"_s},   {choose_, u"RecitationFolder"_s},
        {playVerse_, u"PlayVerse"_s},     {playFromHere_, u"PlayFromHere"_s},
        {repeatVerse_, u"RepeatVerse"_s}, {repeatRange_, u"RepeatRange"_s},
        {pause_, u"PauseRecitation"_s},   {stop_, u"StopRecitation"_s}};
    for (const auto& [action, name] : names)
        action->setObjectName(name);
    playVerse_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    // Where no text field takes it; only while there is a recitation to pause.
    pause_->setShortcut(QKeySequence(Qt::Key_Space));
    stop_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    // The 1.0 speed starts checked; the object names come out as Speed75, Speed100, Speed125 and
    // Speed150.
    for (double speed : kSpeeds) {
        QAction* choice = speedMenu_->addAction(QString());
        choice->setObjectName(u"Speed%1"_s.arg(int(speed * 100)));
        choice->setCheckable(true);
        choice->setChecked(speed == 1.0);
        choice->setActionGroup(speeds_);
        // Before any recitation there is no player, and the choice only stays checked; `player()`
        // reads the checked item when it makes one.
        connect(choice, &QAction::triggered, this, [this, speed] {
            if (player_)
                player_->setPlaybackRate(speed);
        });
    }
    connect(choose_, &QAction::triggered, this, &RecitationMenu::chooseFolder);
    connect(playVerse_, &QAction::triggered, this, &RecitationMenu::playVerse);
    connect(playFromHere_, &QAction::triggered, this, &RecitationMenu::playFromHere);
    connect(repeatVerse_, &QAction::triggered, this, &RecitationMenu::repeatVerse);
    connect(repeatRange_, &QAction::triggered, this, &RecitationMenu::repeatRange);
    connect(pause_, &QAction::triggered, this, &RecitationMenu::pauseOrResume);
    connect(stop_, &QAction::triggered, this, &RecitationMenu::stop);

    status_->setObjectName(u"RecitationStatus"_s);
    // Not hidden by a message of a recording skipped.
    window.statusBar()->addPermanentWidget(status_);
    // The folder was already read from the store, so the items start enabled or hidden to match
    // it.
    caption();
    enableItems();
}

QMediaPlayer& RecitationMenu::player() {
    if (player_)
        return *player_;
    // Made when first asked for: the audio back end sets itself up, and complains without a
    // sound server, only for a reader who recites.
    player_ = new QMediaPlayer(this);
    player_->setAudioOutput(new QAudioOutput(player_));
    // The checked item's index in the group maps back into kSpeeds, which holds the speeds in the
    // same order.
    if (const QAction* speed = speeds_->checkedAction())
        player_->setPlaybackRate(kSpeeds[speeds_->actions().indexOf(speed)]);
    connect(player_, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
                // `stop` clears `reciting_` before it stops the player, so a stopped recitation
                // never goes on to the next verse.
                if (reciting_ && status == QMediaPlayer::EndOfMedia)
                    next();
            });
    connect(player_, &QMediaPlayer::errorOccurred, this, [this] {
        if (!reciting_)
            return;
        tell(tr("%1 cannot be played (%2): skipped.")
                 .arg(QFileInfo(player_->source().toLocalFile()).fileName(),
                      player_->errorString()));
        // Out of the player's own call.
        QMetaObject::invokeMethod(this, &RecitationMenu::next, Qt::QueuedConnection);
    });
    return *player_;
}

// An ordinal of 0 leaves all four play items disabled.
void RecitationMenu::showVerse(qint64 ordinal) {
    ordinal_ = ordinal;
    enableItems();
}

void RecitationMenu::writeCaptions(UiLanguage language) {
    language_ = language;
    caption();
}

void RecitationMenu::caption() {
    writeCaption(*menu_, tr("Recitation"));
    howTo_->setText(tr("No folder yet: recordings named 002255.mp3 for 2:255 (or ogg, opus, wav)"));
    choose_->setText(tr("Choose folder…"));
    playVerse_->setText(tr("Play this verse"));
    playFromHere_->setText(tr("Play from here"));
    repeatVerse_->setText(tr("Repeat the verse…"));
    repeatRange_->setText(tr("Repeat a range…"));
    pause_->setText(paused_ ? tr("Resume") : tr("Pause"));
    stop_->setText(tr("Stop"));
    writeCaption(*speedMenu_, tr("Speed"));
    const QList<QAction*> speeds = speeds_->actions();
    for (qsizetype i = 0; i < speeds.size(); ++i)
        speeds[i]->setText(tr("%1×").arg(QString::number(kSpeeds[i])));
    describe(*status_, tr("Recitation"), tr("The verse being recited."));
}

void RecitationMenu::enableItems() {
    howTo_->setVisible(folder_.isEmpty());
    // Playing needs both a folder and a verse in the panes; Pause and Stop are enabled only while
    // a recitation runs.
    const bool canPlay = !folder_.isEmpty() && ordinal_ > 0;
    for (QAction* play : {playVerse_, playFromHere_, repeatVerse_, repeatRange_})
        play->setEnabled(canPlay);
    pause_->setEnabled(reciting_);
    stop_->setEnabled(reciting_);
}

void RecitationMenu::setFolder(const QString& folder) {
    folder_ = folder;
    // Stored at once, so the folder is still there at the next start.
    store_.write(settings::kRecitationFolder, folder);
    enableItems();
}

void RecitationMenu::chooseFolder() {
    const QString folder = QFileDialog::getExistingDirectory(
        &window_, tr("Folder of recordings"), folder_.isEmpty() ? QDir::homePath() : folder_);
    // An empty result means the dialog was cancelled, and the folder stays as it was.
    if (!folder.isEmpty())
        setFolder(folder);
}

void RecitationMenu::playVerse() {
    // One verse, played once.
    play(RecitationPlaylist({ordinal_, ordinal_}, 1));
}

void RecitationMenu::playFromHere() {
    const SurahCatalogue& catalogue = SurahCatalogue::instance();
    // From the verse in the panes to the ordinal of its surah's last verse; an ordinal outside
    // every surah, such as 0, plays nothing.
    if (const Surah* surah = catalogue.findByOrdinal(ordinal_))
        play(RecitationPlaylist({ordinal_, catalogue.verseOrdinal(*surah, surah->verseCount)}, 1));
}

void RecitationMenu::repeatVerse() {
    // Taken before the modal dialog, so the verse repeated is the one shown when the item was
    // chosen.
    const qint64 verse = ordinal_;
    bool ok = false;
    // Proposes 3 times; `ok` stays false when the dialog is cancelled, and nothing plays.
    const int times = QInputDialog::getInt(&window_, tr("Repeat the verse"), tr("&Times:"), 3, 1,
                                           kMostRepeats, 1, &ok);
    if (ok)
        play(RecitationPlaylist({verse, verse}, times));
}

void RecitationMenu::repeatRange() {
    const SurahCatalogue& catalogue = SurahCatalogue::instance();
    const Surah* surah = catalogue.findByOrdinal(ordinal_);
    if (!surah)
        return;
    // The dialog works in verse numbers within the surah; they are turned back into ordinals for
    // the playlist.
    if (const std::optional<RangeAsked> asked =
            askRange(&window_, *surah, catalogue.verseNumber(*surah, ordinal_), language_))
        play(RecitationPlaylist({catalogue.verseOrdinal(*surah, asked->first),
                                 catalogue.verseOrdinal(*surah, asked->last)},
                                asked->times));
}

void RecitationMenu::play(const RecitationPlaylist& playlist) {
    // Replaces any playlist underway; the next source is set straight over the one playing.
    playlist_ = playlist;
    reciting_ = true;
    startCurrent();
}

void RecitationMenu::startCurrent() {
    const SurahCatalogue& catalogue = SurahCatalogue::instance();
    // Each skipped verse advances the playlist, so the loop ends at a playable verse or after the
    // last verse.
    while (const std::optional<qint64> verse = playlist_.current()) {
        const Surah* surah = catalogue.findByOrdinal(*verse);
        if (!surah) {
            playlist_.advance();
            continue;
        }
        const int number = catalogue.verseNumber(*surah, *verse);
        const std::optional<QString> file = recordings::find(folder_, surah->number, number);
        if (!file) {
            tell(tr("No recording %1 in %2: skipped.")
                     .arg(recordings::baseName(surah->number, number),
                          u'\u200e' + QDir::toNativeSeparators(folder_) + u'\u200e'));
            playlist_.advance();
            continue;
        }
        // The panes move to the verse before its recording starts and before `verseStarted` is
        // sent.
        goToVerse_(*surah, number);
        status_->setText(
            tr("%1 · %2 of %3")
                .arg(SimilarVersesWindow::reference(*verse, language_))
                .arg(QString::number(playlist_.position()), QString::number(playlist_.size())));
        // Each recording starts unpaused, so `caption` shows Pause again.
        paused_ = false;
        player().setSource(QUrl::fromLocalFile(*file));
        player().play();
        enableItems();
        caption();
        emit verseStarted(*verse);
        return;
    }
    // Reached when the playlist is done or every remaining verse was skipped.
    stop();
}

void RecitationMenu::next() {
    // Runs on a recording's end, or queued after a player error.
    playlist_.advance();
    startCurrent();
}

void RecitationMenu::pauseOrResume() {
    if (!reciting_)
        return;
    paused_ = !paused_;
    if (paused_)
        player().pause();
    else
        player().play();
    // Pause and Resume share one item, whose text follows `paused_`.
    caption();
    announce(window_, paused_ ? tr("Recitation paused") : tr("Recitation resumed"));
}

void RecitationMenu::stop() {
    // The announcement and `ended` come only when a recitation was running, so a second stop stays
    // silent.
    const bool was = reciting_;
    reciting_ = false;
    paused_ = false;
    if (player_)
        player_->stop();
    // An empty playlist, so a later `next` finds nothing to play.
    playlist_ = {};
    status_->clear();
    enableItems();
    caption();
    if (was) {
        announce(window_, tr("Recitation ended"));
        emit ended();
    }
}

void RecitationMenu::tell(const QString& text) {
    // Shown for eight seconds; the permanent recitation label stays beside the message.
    window_.statusBar()->showMessage(text, 8000);
    announce(window_, text);
}
