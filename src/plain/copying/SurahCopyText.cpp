/*
 * Builds the copied text of a range of verses, one verse for each call to step() after start() has
 * reset the builder. Each step reads the verse at position fromIndex - 1 + stepsDone_ in the
 * parallel lists of VerseLists. A verse numbered "1" first gets a surah header and, for most
 * surahs, the basmala line. firstStep_ makes gap() give nothing at the copy's start. The step
 * counters give the progress percent and the final CR LF.
 */
#include "copying/SurahCopyText.h"

#include <cmath>

#include "corpus/SurahCatalogue.h"
#include "corpus/VerseLists.h"
#include "data/DecimalText.h"

using namespace Qt::StringLiterals;

namespace {
const QString kLineBreak = u"\r\n"_s;
constexpr int kFatiha = 1;
constexpr int kTawba = 9;
}  // namespace

QString SurahCopyText::gap() const {
    return firstStep_ ? QString() : kLineBreak;
}

bool SurahCopyText::start(const SurahCopyChoices& choices, qint64 toIndex) {
    choices_ = choices;
    firstStep_ = true;
    stepsDone_ = 0;
    text_.clear();
    if (choices.fromVerse == u"1"_s && choices.lineOption)
        text_ = u" "_s;
    // Example: fromIndex 5 and toIndex 7 give stepsLeft_ 2, so three steps run (verses 5, 6, 7)
    // and the third reports finished; toIndex 4 gives -1, and start returns false.
    stepsLeft_ = toIndex - choices.fromIndex;
    stepsTotal_ = stepsLeft_;
    return stepsLeft_ > -1;
}

SurahCopyText::Step SurahCopyText::step() {
    // Zero-based: the ordinal fromIndex maps to entry fromIndex - 1.
    const qint64 i = choices_.fromIndex - 1 + stepsDone_;
    // A verse outside the corpus has no entries: every statement that reads one is skipped.
    if (i >= 0 && i < lists_.List1.size())
        appendVerse(qsizetype(i));
    Step result;
    result.finished = stepsLeft_ == 0;
    if (result.finished)
        text_ += kLineBreak;
    // A one-verse range has stepsTotal_ 0 and reports no progress. Example: stepsTotal_ 3 and
    // stepsDone_ 1 give 1 / 0.03 = 33.3, which becomes 33.
    if (stepsTotal_ != 0) {
        // nearbyint's default mode rounds halves to the even neighbour.
        result.progress =
            qint64(std::nearbyint(double(stepsDone_) / (double(stepsTotal_) / 100.0)));
    }
    --stepsLeft_;
    ++stepsDone_;
    firstStep_ = false;
    return result;
}

void SurahCopyText::appendVerse(qsizetype i) {
    // "1" marks a surah's first verse, so a header goes before it.
    const QString& number = lists_.List5[i];
    if (number == u"1"_s) {
        text_ += gap();
        text_ += gap();
        text_ += u"( سورة "_s;
        text_ += lists_.List6[i];
        text_ += u" )"_s;
        text_ += kLineBreak;
        // The basmala line opens every surah but At-Tawba, which has none; Al-Fatiha's first
        // verse is the basmala, so its own line stands for it.
        const Surah* surah = SurahCatalogue::instance().findByOrdinal(i + 1);
        // An ordinal the catalogue does not know gives 0, so the basmala line is still written.
        const int surahNumber = surah ? surah->number : 0;
        if (surahNumber != kFatiha && surahNumber != kTawba) {
            text_ += choices_.style.verseText(lists_, 1);
            text_ += kLineBreak;
        }
    }
    if (choices_.lineOption && !firstStep_ && DecimalText::leadingDigits(number) != 1)
        text_ += gap();
    text_ += choices_.style.verseText(lists_, i + 1);
    text_ += surahCopyVerseMark(choices_.style, i + 1, number);
    // Chosen explanations follow in a fixed order (Arabic, Kurdish, English), each as "(" text ")
    // ".
    const std::pair<bool, const QStringList*> explanations[] = {
        {choices_.arabic, &lists_.arabic()},
        {choices_.kurdish, &lists_.kurdish()},
        {choices_.english, &lists_.english()}};
    for (const auto& [chosen, list] : explanations) {
        if (chosen) {
            text_ += u'(';
            text_ += (*list)[i];
            text_ += u") "_s;
        }
    }
}
