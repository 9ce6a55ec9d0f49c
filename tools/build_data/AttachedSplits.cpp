#include "AttachedSplits.h"

#include <algorithm>

#include "search/AttachedLetters.h"

using namespace Qt::StringLiterals;

namespace {

constexpr char16_t kFathatan = 0x064B, kFatha = 0x064E, kDamma = 0x064F, kKasra = 0x0650,
                   kShadda = 0x0651, kSukun = 0x0652;

// The marks a letter's reading depends on: tanween, the short vowels, shadda and sukun.
bool isVowelMark(QChar c) {
    return c.unicode() >= 0x064B && c.unicode() <= 0x0652;
}
bool isMark(QChar c) {
    return c.category() == QChar::Mark_NonSpacing || c.unicode() == 0x0640;
}
bool hasShortVowel(const QString& marks) {
    return marks.contains(QChar(kFatha)) || marks.contains(QChar(kDamma)) ||
           marks.contains(QChar(kKasra));
}
constexpr quint8 kVoiced = 1, kSilent = 2;

// The letters a verb takes for its person: yeh, teh, nun, alef.
constexpr QStringView kPersons = u"يتنأ";

bool hasTanween(const QString& marks) {
    return marks.contains(QChar(0x064B)) || marks.contains(QChar(0x064C)) ||
           marks.contains(QChar(0x064D));
}

// The endings a word takes without becoming another: pronouns, verb and plural endings.
const QStringList kEndings = {u"ه"_s,   u"ها"_s, u"هم"_s, u"هما"_s, u"هن"_s, u"ك"_s,  u"كم"_s,
                              u"كما"_s, u"كن"_s, u"نا"_s, u"ني"_s,  u"ي"_s,  u"تم"_s, u"ت"_s,
                              u"ا"_s,   u"وا"_s, u"ون"_s, u"ين"_s,  u"ات"_s};
// The pronouns that are only ever endings after a preposition (لهم is not ل + هم).
const QSet<QString> kPronounEndings = {u"ه"_s,  u"ها"_s,  u"هم"_s, u"هما"_s, u"هن"_s, u"ك"_s,
                                       u"كم"_s, u"كما"_s, u"كن"_s, u"نا"_s,  u"ني"_s, u"ي"_s};
// The vowels each attached letter carries.
bool carriesItsVowel(QChar letter, const QString& marks) {
    switch (letter.unicode()) {
        case u'و':
        case u'ف':
        case u'ك':
        case u'أ':
            return marks.contains(QChar(kFatha));
        case u'ب':
            return marks.contains(QChar(kKasra));
        case u'ل':
            return marks.contains(QChar(kFatha)) || marks.contains(QChar(kKasra));
        default:
            return true;
    }
}

// Every (attached, dropped) pair a search may try, as the exact reading spells them.
QList<AttachedSpelling> everySplit() {
    QList<AttachedSpelling> all;
    for (const QString& typed : {u"ب"_s, u"الب"_s, u"اللب"_s}) {
        for (const AttachedSpelling& spelling : attachedSpellings(typed, false)) {
            if (!all.contains(spelling))
                all.append(spelling);
        }
    }
    return all;
}

}  // namespace

AttachedSplits::Letters AttachedSplits::letters(const QString& vowelled) {
    Letters result;
    for (QChar c : vowelled) {
        if (isMark(c)) {
            if (!result.empty() && isVowelMark(c))
                result.back().marks.append(c);
        } else {
            result.push_back({c, {}});
        }
    }
    for (Letter& letter : result)
        std::sort(letter.marks.begin(), letter.marks.end());
    return result;
}

QString AttachedSplits::shortSpelling(const Letters& letters, size_t from) {
    QString spelled;
    for (size_t i = from; i < letters.size(); ++i) {
        spelled += letters[i].letter;
        if (i + 1 < letters.size())
            spelled += letters[i].marks;
        else if (letters[i].marks.contains(QChar(kShadda)))
            spelled += QChar(kShadda);
    }
    return spelled;
}

QString AttachedSplits::bareLetters(const Letters& letters, size_t from) {
    QString bare;
    for (size_t i = from; i < letters.size(); ++i)
        bare += letters[i].letter;
    return bare;
}

AttachedSplits::AttachedSplits(const std::vector<Word>& words, const AttachedSplits* vowelled) {
    learn(words);
    splits_.reserve(words.size());
    for (const Word& word : words) {
        const auto read = vowelled ? vowelled->byWord_.find(word.clean) : byWord_.cend();
        splits_.push_back(vowelled && read != vowelled->byWord_.cend()
                              ? read.value()
                              : accepted(word.clean, letters(word.vowelled)));
        byWord_[word.clean] |= splits_.back();
    }
}

void AttachedSplits::learn(const std::vector<Word>& words) {
    for (const Word& word : words)
        vocabulary_.insert(word.clean);
    for (const QString& word : std::as_const(vocabulary_)) {
        for (qsizetype from = 1; from + 3 <= word.size(); ++from)
            endings_.insert(word.mid(from));
        beginnings_.insert(word.left(4));
    }
    // A rest with the article after two different kinds of attached letters is a word itself
    // (وبالأسحار, بالأسحار), where a word's own letters follow one kind only (والدة).
    QHash<QString, QSet<QString>> articleAfter;
    for (const QString& word : std::as_const(vocabulary_)) {
        for (const AttachedSpelling& split : everySplit()) {
            const QString& attached = split.attached;
            if (attached.startsWith(u'أ') || attached.startsWith(u'آ') ||
                !word.startsWith(attached))
                continue;
            const QString after = word.mid(attached.size());
            if (split.dropped == 0 && after.startsWith(u"ال"))
                articleAfter[after].insert(attached);
            else if (split.dropped == 1 && after.startsWith(u'ل'))
                articleAfter[u'ا' + after].insert(attached);
        }
    }
    for (const QString& word : std::as_const(vocabulary_)) {
        if (const qsizetype article = word.indexOf(u"ال"); article >= 0 && article <= 2)
            afterTheArticle_.insert(word.mid(article + 2, 3));
        if (QStringView(u"بلك").contains(word.front()))
            afterAPreposition_.insert(word.mid(1, 3));
    }
    for (auto it = articleAfter.cbegin(); it != articleAfter.cend(); ++it) {
        if (it.value().size() >= 2)
            articleUnits_.insert(it.key());
    }
    // How each word begins standing alone. A word after one ending in a consonant or tanween
    // may take a shadda from it (مثلا مّا): that shadda is not its own.
    Letters previous;
    for (const Word& word : words) {
        Letters vowels = letters(word.vowelled);
        if (vowels.empty() || vowels.size() != size_t(word.clean.size())) {
            previous.clear();
            continue;
        }
        const bool assimilated =
            !previous.empty() &&
            (!hasShortVowel(previous.back().marks) || hasTanween(previous.back().marks) ||
             (previous.size() > 1 && hasTanween(previous.end()[-2].marks)));
        previous = vowels;
        if (assimilated)
            vowels.front().marks.remove(QChar(kShadda));
        firstVoiced_[word.clean] |= hasShortVowel(vowels.front().marks) ? kVoiced : kSilent;
        if (word.clean.size() <= 2)
            shortVowels_[word.clean].insert(shortSpelling(vowels, 0));
        if (word.clean.size() >= 3)
            vowelsAlone_[word.clean].append(vowels);
    }
}

quint16 AttachedSplits::accepted(const QString& word, const Letters& vowels) const {
    quint16 bits = 0;
    const Letters& known = vowels.size() == size_t(word.size()) ? vowels : Letters();
    for (const AttachedSpelling& split : everySplit()) {
        if (accepts(word, known, split.attached, split.dropped))
            bits |= quint16(1u << split.splitBit());
    }
    return bits;
}

QString AttachedSplits::knownStem(const QString& rest, qsizetype dropped) const {
    if (vocabulary_.contains(rest) || articleUnits_.contains(rest))
        return rest;
    if (dropped == 2)
        return {};
    if (rest.startsWith(u"ال") && vocabulary_.contains(rest.mid(2)))
        return rest.mid(2);
    for (const QString& ending : kEndings) {
        if (rest.size() >= 3 && vocabulary_.contains(rest + ending))
            return rest + ending;  // a word the text uses with endings only (خرج, خرجوا)
        if (!rest.endsWith(ending) || rest.size() - ending.size() < 3)
            continue;
        const QString stem = rest.chopped(ending.size());
        if (vocabulary_.contains(stem))
            return stem;
        if (stem.endsWith(u'ت') && vocabulary_.contains(stem.chopped(1) + u'ة'))
            return stem.chopped(1) + u'ة';
    }
    return {};
}

bool AttachedSplits::vowelledAlike(const QString& stem, qsizetype skipped, const Letters& rest,
                                   size_t from) const {
    for (const Letters& alone : vowelsAlone_.value(stem)) {
        bool alike = true;
        // The last letter's vowel changes with the sentence; an article's lam may double the
        // letter after it.
        for (size_t i = size_t(skipped); alike && i + 1 < alone.size(); ++i) {
            QString marks = alone[i].marks;
            if (i == size_t(skipped) && skipped > 0)
                marks.remove(QChar(kShadda));
            const size_t at = from + i - size_t(skipped);
            alike = at < rest.size() && rest[at].marks == marks;
        }
        if (alike)
            return true;
    }
    return false;
}

QString AttachedSplits::vowelledStem(const Letters& vowels, size_t from) const {
    const size_t size = vowels.size() - from;
    if (size < 3)
        return {};
    const QString rest = bareLetters(vowels, from);
    if (const QString withArticle = u"ال"_s + rest; vowelledAlike(withArticle, 2, vowels, from))
        return withArticle;
    // A noun with its tanween's alef, which the article drops (وَقَمَرًا: الْقَمَرَ), after a
    // conjunction: a preposition puts it in the genitive (كَفِيلًا is one word).
    if (const QString withArticle = u"ال"_s + rest.chopped(1);
        size >= 4 && QStringView(u"وف").contains(vowels[from - 1].letter) && rest.endsWith(u'ا') &&
        vowels[vowels.size() - 2].marks.contains(QChar(kFathatan)) &&
        vowelledAlike(withArticle, 2, vowels, from))
        return withArticle;
    if (size == 4 && vowelledAlike(rest.chopped(1), 0, vowels, from))
        return rest.chopped(1);
    // The lam of purpose before a verb the text uses in another person (لِنُفْسِدَ: يُفْسِدُ).
    if (vowels[from - 1].letter != u'ل' || !vowels[from - 1].marks.contains(QChar(kKasra)) ||
        !kPersons.contains(rest.front()))
        return {};
    for (const QChar person : kPersons) {
        if (person != rest.front() && vowelledAlike(person + rest.mid(1), 0, vowels, from))
            return person + rest.mid(1);
    }
    return {};
}

bool AttachedSplits::ownLetters(const Letters& vowels, size_t from,
                                bool orAfterAPreposition) const {
    const QString first =
        QString(vowels[from - 1].letter) + vowels[from].letter + vowels[from + 1].letter;
    return afterTheArticle_.contains(first) ||
           (orAfterAPreposition && afterAPreposition_.contains(first));
}

bool AttachedSplits::beginsAWordAfterConjunction(const Letters& vowels, size_t from) const {
    if (vowels.size() < from + 3)
        return false;
    const Letter& first = vowels[from];
    const Letter& second = vowels[from + 1];
    const bool silent = second.marks == QChar(kSukun);
    if (first.letter == u'أ' && first.marks == QChar(kSukun))
        return true;
    if (first.letter == u'ا' || (first.letter == u'أ' && first.marks.isEmpty()))
        return first.marks.isEmpty() && silent;
    if (first.letter == u'ل')
        return first.marks == QChar(kSukun) && kPersons.contains(second.letter);
    if (first.letter == u'أ')
        return true;
    if (kPersons.contains(first.letter) && second.letter != u'ا' &&
        (first.marks.contains(QChar(kFatha)) || first.marks.contains(QChar(kDamma)))) {
        return !ownLetters(vowels, from, false);
    }
    // A passive verb or a noun: a conjunction's word of its own has no damma on its second
    // letter but before waw (وَدُودٌ, فَخُورٌ).
    if (first.marks.contains(QChar(kDamma)))
        return second.letter != u'و';
    // A doubled verb's past (وَعَدَّهُمْ, not وَعَدَهُمْ): a conjunction's word of its own has no
    // shadda on its third letter.
    if (first.marks == QChar(kFatha) && second.marks.contains(QChar(kShadda)))
        return true;
    // A hollow verb's past (وَحَاقَ: يَحِيقُ), where the text has the verb in a person with waw or
    // yeh for its alef; not the first person plural, whose nun begins many nouns (نَقِيرًا).
    if (first.marks == QChar(kFatha) && second.letter == u'ا') {
        for (const QChar person : u"يتأ"_s) {
            for (const QChar middle : {QChar(u'و'), QChar(u'ي')}) {
                if (beginnings_.contains(QString(person) + first.letter + middle +
                                         vowels[from + 2].letter))
                    return !ownLetters(vowels, from, true);
            }
        }
    }
    // A defective verb's past, feminine (وَرَبَتْ: رِبًا), where the text has its letters with
    // alef or alef maksura.
    if (vowels.size() == from + 3 && first.marks == QChar(kFatha) &&
        second.marks == QChar(kFatha) && vowels[from + 2].letter == u'ت' &&
        vowels[from + 2].marks == QChar(kSukun)) {
        const QString root = QString(first.letter) + second.letter;
        return vocabulary_.contains(root + u'ا') || vocabulary_.contains(root + u'ى');
    }
    if (first.marks != QChar(kKasra) || !silent)
        return false;
    const QString rest = bareLetters(vowels, from);
    for (const QChar person : kPersons) {
        for (const Letters& alone : vowelsAlone_.value(person + rest)) {
            if (alone[1].marks == first.marks)
                return true;
        }
    }
    return false;
}

bool AttachedSplits::isGenitiveAfter(const QString& word, const Letters& vowels,
                                     const QString& attached) const {
    if (attached != u"ب" && attached != u"ك")
        return false;
    const Letter& first = vowels[1];
    const QString& last = vowels.back().marks;
    return (word.size() == 4 || word.size() == 5) && first.letter != u'ا' &&
           !first.marks.contains(QChar(kShadda)) &&
           (last.contains(QChar(kKasra)) || last.contains(QChar(0x064D))) &&
           !endings_.contains(word) &&
           !(word.endsWith(u'ة') && vocabulary_.contains(word.chopped(1)));
}

bool AttachedSplits::accepts(const QString& word, const Letters& vowels, const QString& attached,
                             qsizetype dropped) const {
    if (!word.startsWith(attached) || word.size() <= attached.size())
        return false;
    const QString after = word.mid(attached.size());
    if (dropped > 0 && !after.startsWith(u'ل'))
        return false;
    const QString rest = QStringView(u"ال").left(dropped).toString() + after;
    const bool vowelled = !vowels.empty();
    QStringView letters(attached);
    if (letters.startsWith(u'أ'))
        letters = letters.mid(1);
    const bool conjunction = letters == u"و" || letters == u"ف";
    QString stem = knownStem(rest, dropped);
    if (stem.isEmpty() && vowelled && dropped == 0)
        stem = vowelledStem(vowels, size_t(attached.size()));
    if (attached.startsWith(u'أ')) {
        // The question's alef where nothing but a question can be meant, or where the vowels
        // show it: alone before a word of the text of three letters or more whose first letter
        // has its vowel (أَكَانَ, أَذَٰلِكَ; never أَنزَلَ), before a conjunction anywhere (أَفَلَا,
        // never أُولُو). Unvowelled, أولهم and أولئك are one word.
        const bool plainQuestion = rest.startsWith(u"لم") || rest.startsWith(u"ليس") ||
                                   rest.startsWith(u"لست") ||
                                   QStringView(u"أإآء").contains(rest.front());
        const bool vowelledQuestion =
            vowelled && (attached.size() > 1 ||
                         (!stem.isEmpty() && after.size() >= 3 && hasShortVowel(vowels[1].marks)));
        if (!plainQuestion && !vowelledQuestion)
            return false;
    }
    // A long rest the text never uses alone is a word after a conjunction, or where the
    // vowels say so.
    const auto vowelsShowAWord = [&] {
        return vowelled && dropped == 0 &&
               (isGenitiveAfter(word, vowels, attached) ||
                (conjunction && beginsAWordAfterConjunction(vowels, size_t(attached.size()))));
    };
    if (stem.isEmpty() && (rest.size() < 5 || dropped > 0 || !(vowelled || conjunction)) &&
        !vowelsShowAWord())
        return false;
    // Unvowelled, lam before lam is the article's (للمخلوق): the vowels show the few others.
    if (dropped == 0 && attached.endsWith(u'ل') && rest.startsWith(u'ل') &&
        (!vowelled || stem.isEmpty()))
        return false;
    if (!conjunction && kPronounEndings.contains(rest))
        return false;
    if (rest.size() <= 2 && !conjunction && !vowelled)
        return false;
    if (!vowelled)
        return true;
    for (qsizetype i = 0; i < attached.size(); ++i) {
        if (!carriesItsVowel(attached[i], vowels[size_t(i)].marks))
            return false;
    }
    if (dropped > 0 || stem.isEmpty())
        return true;
    // The rest begins as its word does alone, with a vowel or without one (وَعْدًا is not
    // و + عَدًّا), except a hamza or a lam without a vowel after a conjunction: the imperative
    // (وَأْمُرْ, وَلْيَسْأَلُوا). An article's alef has no marks to compare.
    const QString& first = vowels[size_t(attached.size())].marks;
    const bool imperative =
        conjunction && (rest.front() == u'أ' || rest.front() == u'ل') && !hasShortVowel(first);
    if (stem.front() == rest.front() && !imperative &&
        !(firstVoiced_.value(stem) & (hasShortVowel(first) ? kVoiced : kSilent)))
        return false;
    return rest.size() > 2 ||
           shortVowels_.value(rest).contains(shortSpelling(vowels, size_t(attached.size())));
}
