/*
 * Holds the fixed table of 114 surahs and builds from it, once, a catalogue of names, verse counts
 * and first ordinals. It answers lookups by list text, Arabic name, verse ordinal or whatever a
 * reader types. The catalogue is a singleton, and the Surah pointers it returns point into rows_,
 * which does not change after construction. findByReadersName first tries the text as a number.
 * Otherwise it folds the text into one Arabic form and a few plain Latin forms, compares them with
 * each surah's forms for a whole match, and then for a beginning.
 */
#include "corpus/SurahCatalogue.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

#include "search/LetterFolding.h"

namespace {

// One row of the built-in table as static literals, turned into QStrings only in the constructor.
struct Row {
    const char16_t* arabicName;
    const char* transliteration;
    int verseCount;
};

// Standard Kufan verse counts of the Hafs reading; they sum to 6236.
constexpr Row kRows[SurahCatalogue::kSurahCount] = {
    {u"الفاتحة", "Al-Fatiha", 7},
    {u"البقرة", "Al-Baqarah", 286},
    {u"آل عمران", "Al-i-Imran", 200},
    {u"النساء", "An-Nisaa", 176},
    {u"المائدة", "Al-Maidah", 120},
    {u"الأنعام", "Al-Anam", 165},
    {u"الأعراف", "Al-Araf", 206},
    {u"الأنفال", "Al-Anfal", 75},
    {u"التوبة", "At-Touba", 129},
    {u"يونس", "Yunus", 109},
    {u"هود", "Hud", 123},
    {u"يوسف", "Yusuf", 111},
    {u"الرعد", "Ar-Rad", 43},
    {u"إبراهيم", "Ibrahim", 52},
    {u"الحجر", "Al-Hijr", 99},
    {u"النحل", "An-Nahl", 128},
    {u"الإسراء", "Al-Israa", 111},
    {u"الكهف", "Al-kahf", 110},
    {u"مريم", "Maryam", 98},
    {u"طه", "Ta-Ha", 135},
    {u"الأنبياء", "Al-Anbiyaa", 112},
    {u"الحج", "Al-Hajj", 78},
    {u"المؤمنون", "Al-Muminun", 118},
    {u"النور", "An-Nur", 64},
    {u"الفرقان", "Al-Furqan", 77},
    {u"الشعراء", "Ash-Shuaraa", 227},
    {u"النمل", "An-Naml", 93},
    {u"القصص", "Al-Qasas", 88},
    {u"العنكبوت", "Al-Ankabut", 69},
    {u"الروم", "Ar-Rum", 60},
    {u"لقمان", "Luqman", 34},
    {u"السجدة", "As-Sajda", 30},
    {u"الأحزاب", "Al-Ahzab", 73},
    {u"سبأ", "Saba", 54},
    {u"فاطر", "Fatir", 45},
    {u"يس", "Ya-Sin", 83},
    {u"الصافات", "As-Saffat", 182},
    {u"ص", "Sad", 88},
    {u"الزمر", "Az-Zumar", 75},
    {u"غافر", "Gafir", 85},
    {u"فصلت", "Fussilat", 54},
    {u"الشورى", "Ash-shura", 53},
    {u"الزخرف", "Az-Zukhruf", 89},
    {u"الدخان", "Ad-Dukhan", 59},
    {u"الجاثية", "Al-Jathiya", 37},
    {u"الأحقاف", "Al-Ahqaf", 35},
    {u"محمد", "Muhammad", 38},
    {u"الفتح", "Al-fat-h", 29},
    {u"الحجرات", "Al-Hujurat", 18},
    {u"ق", "Qaf", 45},
    {u"الذاريات", "Az-Zariyat", 60},
    {u"الطور", "At-Tur", 49},
    {u"النجم", "An-Najm", 62},
    {u"القمر", "Al-Qamar", 55},
    {u"الرحمن", "Ar-Rahman", 78},
    {u"الواقعة", "Al-Waqia", 96},
    {u"الحديد", "Al-Hadid", 29},
    {u"المجادلة", "Al-Mujadila", 22},
    {u"الحشر", "Al-Hashr", 24},
    {u"الممتحنة", "Al-Mumtahana", 13},
    {u"الصف", "As-Saff", 14},
    {u"الجمعة", "Al-Jumua", 11},
    {u"المنافقون", "Al-Munafiqun", 11},
    {u"التغابن", "At-Tagabun", 18},
    {u"الطلاق", "At-Talaq", 12},
    {u"التحريم", "At-Tahrim", 12},
    {u"الملك", "Al-Mulk", 30},
    {u"القلم", "Al-Qalam", 52},
    {u"الحاقة", "Al-Haqqa", 52},
    {u"المعارج", "Al-Maarij", 44},
    {u"نوح", "Nuh", 28},
    {u"الجن", "Al-Jinn", 28},
    {u"المزمل", "Al-Muzzammil", 20},
    {u"المدثر", "Al-Muddaththir", 56},
    {u"القيامة", "Al-Qiyamat", 40},
    {u"الإنسان", "Al-Insan", 31},
    {u"المرسلات", "Al-Mursalat", 50},
    {u"النبأ", "An-Nabaa", 40},
    {u"النازعات", "An-Naziat", 46},
    {u"عبس", "Abasa", 42},
    {u"التكوير", "At-Takwir", 29},
    {u"الإنفطار", "Al-Infitar", 19},
    {u"المطففين", "Al-Mutaffifeen", 36},
    {u"الإنشقاق", "Al-Inshiqaq", 25},
    {u"البروج", "Al-Buruj", 22},
    {u"الطارق", "At-Tariq", 17},
    {u"الأعلى", "Al-Ala", 19},
    {u"الغاشية", "Al-Gashiya", 26},
    {u"الفجر", "Al-Fajr", 30},
    {u"البلد", "Al-Balad", 20},
    {u"الشمس", "Ash-Shams", 15},
    {u"الليل", "Al-Lail", 21},
    {u"الضحى", "Ad-Dhuha", 11},
    {u"الشرح", "Al-Sharh", 8},
    {u"التين", "At-Tin", 8},
    {u"العلق", "Al-Alaq", 19},
    {u"القدر", "Al-Qadr", 5},
    {u"البينة", "Al-Baiyina", 8},
    {u"الزلزلة", "Al-Zalzalah", 8},
    {u"العاديات", "Al-Adiyat", 11},
    {u"القارعة", "Al-Qaria", 11},
    {u"التكاثر", "At-Takathur", 8},
    {u"العصر", "Al-Asr", 3},
    {u"الهمزة", "Al-Humaza", 9},
    {u"الفيل", "al-Fil", 5},
    {u"قريش", "Quraish", 4},
    {u"الماعون", "Al-Maun", 7},
    {u"الكوثر", "Al-Kauthar", 3},
    {u"الكافرون", "Al-Kafirun", 6},
    {u"النصر", "An-Nasr", 3},
    {u"المسد", "Al-Masad", 5},
    {u"الإخلاص", "Al-Ikhlas", 4},
    {u"الفلق", "Al-Falaq", 5},
    {u"الناس", "An-Nas", 6},
};

}  // namespace

// Walks the table in order, numbering the surahs from 1 and accumulating first ordinals. Al-Fatiha
// starts at 1, Al-Baqarah at 1 + 7 = 8, and Al-i-Imran at 8 + 286 = 294.
SurahCatalogue::SurahCatalogue() {
    rows_.reserve(kSurahCount);
    firstOrdinals_.reserve(kSurahCount);
    int number = 1;
    qint64 firstOrdinal = 1;
    for (const Row& row : kRows) {
        firstOrdinals_.push_back(firstOrdinal);
        firstOrdinal += row.verseCount;
        Surah surah;
        surah.number = number++;
        surah.arabicName = QString::fromUtf16(row.arabicName);
        surah.transliteration = QString::fromLatin1(row.transliteration);
        surah.verseCount = row.verseCount;
        // findByItemText compares against this exact string, blanks included, so a list entry must
        // keep this text unchanged to be found.
        surah.itemText = surah.arabicName + QStringLiteral("     ") + surah.transliteration;
        rows_.push_back(std::move(surah));
    }
}

// A function-local static is built on first use and initialised only once, even when first called
// from several threads.
const SurahCatalogue& SurahCatalogue::instance() {
    static const SurahCatalogue catalogue;
    return catalogue;
}

QStringList SurahCatalogue::itemTexts() const {
    QStringList texts;
    texts.reserve(kSurahCount);
    for (const Surah& surah : rows_)
        texts.append(surah.itemText);
    return texts;
}

// Linear scan of 114 rows that returns the first exact match. Any other text, including text with
// surrounding blanks, gives null.
const Surah* SurahCatalogue::findByItemText(QStringView text) const {
    for (const Surah& surah : rows_) {
        if (surah.itemText == text)
            return &surah;
    }
    return nullptr;
}

const Surah* SurahCatalogue::findByArabicName(QStringView name) const {
    for (const Surah& surah : rows_) {
        if (surah.arabicName == name)
            return &surah;
    }
    return nullptr;
}

// The range check also guarantees the index below is never -1, because every ordinal of 1 or more
// lies at or past the first entry, 1.
const Surah* SurahCatalogue::findByOrdinal(qint64 ordinal) const {
    if (ordinal < 1 || ordinal > kVerseCount)
        return nullptr;
    // upper_bound finds the first surah that starts after the ordinal, and the one before it holds
    // the verse. For example, ordinal 8 stops at index 2 (294), giving index 1, Al-Baqarah.
    // Ordinal 7 stops at index 1 (8), giving Al-Fatiha.
    const auto after = std::upper_bound(firstOrdinals_.begin(), firstOrdinals_.end(), ordinal);
    return &rows_[size_t(after - firstOrdinals_.begin() - 1)];
}

namespace {

// Letters and digits only, without case, read as the common transliterations spell: e and y as
// i, o as u, "aw" and "au" as u, "gh" as g, "dh" as z and a doubled letter as one, so that
// "Aal-i-Imraan", "Yaseen", "At-Tawba", "Al-Bayyina" and "Adh-Dhaariyat" read as the
// catalogue's "Al-i-Imran", "Ya-Sin", "At-Touba", "Al-Baiyina" and "Az-Zariyat".
QString plainLatin(QStringView text) {
    QString plain;
    // Dashes, apostrophes and blanks are dropped, so "Al-Baqarah" and "al baqarah" give the same
    // string.
    for (QChar c : text) {
        if (!c.isLetterOrNumber())
            continue;
        const QChar folded = c.toCaseFolded();
        plain.append(folded == u'e' || folded == u'y' ? u'i' : folded == u'o' ? u'u' : folded);
    }
    const auto single = [](const QString& letters) {
        QString once;
        for (QChar c : letters) {
            if (once.isEmpty() || once.back() != c)
                once.append(c);
        }
        return once;
    };
    // Doubled letters are merged before and after the digraph replacements, because a replacement
    // can create a new pair. For example, "Adh-Dhaariyat" becomes "adhdhaariiat", then
    // "adhdhariat" after merging. Replacing dh gives "azzariat", and the final merge gives
    // "azariat". The catalogue's "Az-Zariyat" folds to the same "azariat".
    return single(single(plain)
                      .replace(QStringLiteral("gh"), QStringLiteral("g"))
                      .replace(QStringLiteral("dh"), QStringLiteral("z"))
                      .replace(QStringLiteral("aw"), QStringLiteral("u"))
                      .replace(QStringLiteral("au"), QStringLiteral("u")));
}

// The forms a name is known by, letter forms folded: as written, without its article, and a
// name of one or two letters as the letters are named (يس as ياسين).
QStringList arabicForms(QStringView name) {
    // Spelled-out names of letters, used only for names of one or two letters. A letter missing
    // from this table is kept as it is.
    static const QHash<QChar, QString> kLetterNames = {
        {u'ي', QStringLiteral("يا")},  {u'س', QStringLiteral("سين")},
        {u'ط', QStringLiteral("طا")},  {u'ه', QStringLiteral("ها")},
        {u'ص', QStringLiteral("صاد")}, {u'ق', QStringLiteral("قاف")},
        {u'ن', QStringLiteral("نون")}, {u'ح', QStringLiteral("حا")},
        {u'م', QStringLiteral("ميم")}};
    const QString folded = foldKeyboardLettersAndForms(name);
    QStringList forms{folded};
    // When the folded name starts with the two letters of the article, the form without them is
    // added as well.
    if (folded.startsWith(u"ال"))
        forms.append(folded.mid(2));
    // Only names of at most two letters after folding, such as ص, ق, طه and يس, get a spelled
    // form.
    if (folded.size() <= 2) {
        QString spelled;
        for (QChar letter : folded)
            spelled += kLetterNames.value(letter, QString(letter));
        forms.append(foldKeyboardLettersAndForms(spelled));
    }
    return forms;
}

// A number in any of the digits a keyboard types (Latin, Arabic-Indic, Extended Arabic-Indic).
std::optional<int> readersNumber(QStringView text) {
    int number = 0;
    for (QChar c : text) {
        // The running value is checked against 114 before each new digit, which keeps a long run
        // of digits from overflowing int. For example, "115" returns 115, but "1150" stops at its
        // last digit with 115 already read and returns nothing. Any non-digit also returns
        // nothing, so the text is then tried as a name.
        if (c.digitValue() < 0 || number > SurahCatalogue::kSurahCount)
            return std::nullopt;
        number = number * 10 + c.digitValue();
    }
    return number;
}

// What a reader types for a surah, read as its Arabic name with the letter forms folded and
// as its transliteration in plain Latin, also without an article typed before it ("Al-Nas").
struct ReadersName {
    QString arabic;
    QStringList latin;

    // With `whole` set the two forms must be equal. Otherwise the typed form need only begin the
    // surah's form.
    static bool sameOrBeginning(QStringView name, QStringView wanted, bool whole) {
        return whole ? name == wanted : name.startsWith(wanted);
    }

    // Whether it names `surah` whole, or else begins one of its names.
    bool names(const Surah& surah, bool whole) const {
        // An empty typed form would begin every name, so the Arabic comparison is skipped when it
        // is empty.
        if (!arabic.isEmpty()) {
            for (const QString& form : arabicForms(surah.arabicName)) {
                if (sameOrBeginning(form, arabic, whole))
                    return true;
            }
        }
        // "Al-i-Imran" is also found as "i-Imran" and "Imran".
        for (QStringView name = surah.transliteration; !latin.isEmpty();) {
            // Each pass compares the current tail of the transliteration with every typed Latin
            // form. The loop only runs when there is at least one Latin form.
            for (const QString& form : latin) {
                if (sameOrBeginning(plainLatin(name), form, whole))
                    return true;
            }
            const qsizetype dash = name.indexOf(u'-');
            // Only a leading part of one to three characters before a dash is dropped. For
            // example, "Al-i-Imran" is tried whole, then as "i-Imran", then as "Imran". In "Imran"
            // no dash is found, so the loop ends with false, as it does after one pass for
            // "Muhammad".
            if (dash < 1 || dash > 3)
                return false;
            name = name.mid(dash + 1);
        }
        return false;
    }

    // Besides the whole text folded, an article the reader typed is dropped. If the text starts
    // with "a" and its first dash or blank sits at index 2 or 3, the rest after it is added as a
    // form. For example, "Al-Nas" yields "alnas" and "nas". "nas" then equals the folded tail of
    // "An-Nas".
    static QStringList latinForms(QStringView wanted) {
        QStringList forms;
        if (const QString whole = plainLatin(wanted); !whole.isEmpty())
            forms.append(whole);
        const qsizetype parted = wanted.indexOf(QRegularExpression(QStringLiteral("[- ]")));
        if (parted >= 2 && parted <= 3 && wanted.startsWith(u'a', Qt::CaseInsensitive))
            forms.append(plainLatin(wanted.mid(parted + 1)));
        // Text such as "Al-" leaves an empty tail. Removing it keeps an empty form from matching
        // every name as a beginning.
        forms.removeAll(QString());
        return forms;
    }
};

}  // namespace

const Surah* SurahCatalogue::findByReadersName(QStringView text) const {
    // Blank-only input names nothing.
    const QStringView wanted = text.trimmed();
    if (wanted.isEmpty())
        return nullptr;
    // A number readersNumber accepts is final: 0 and 115 give null instead of being tried as
    // names.
    if (const std::optional<int> number = readersNumber(wanted))
        return *number >= 1 && *number <= kSurahCount ? &rows_[size_t(*number - 1)] : nullptr;
    // The typed text is folded once into its Arabic form and its Latin forms, and both are
    // compared with every surah.
    const ReadersName name{foldKeyboardLettersAndForms(wanted), ReadersName::latinForms(wanted)};
    // A whole name wins over a longer name it begins: "An-Nas" over "An-Nasr".
    for (const bool whole : {true, false}) {
        for (const Surah& surah : rows_) {
            if (name.names(surah, whole))
                return &surah;
        }
    }
    return nullptr;
}
