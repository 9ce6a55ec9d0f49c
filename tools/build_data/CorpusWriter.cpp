/*
 * Builds the bytes of the corpus file. Each verse, in versePositions order, becomes one CRLF-ended
 * line of six fields: the quran, English, Kurdish and Arabic texts, the verse number and the
 * surah's Arabic name. Each field is reversed, the fields are joined by the corpus delimiter, and
 * the whole text goes through corpusformat::encode.
 */
#include "CorpusWriter.h"

#include "SourceText.h"
#include "VersePositions.h"
#include "corpus/CorpusFormat.h"
#include "corpus/VerseLists.h"

QByteArray corpusFileBytes(const Sources& sources) {
    const std::vector<VersePosition>& positions = versePositions();
    QString text;
    // Indexing every source by i relies on readSourceText, which returns exactly one verse per
    // position.
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const QString fields[corpusformat::kUsedFieldCount] = {
            sources.quran.verses[i],
            sources.english.verses[i],
            sources.kurdish.verses[i],
            sources.arabic.verses[i],
            QString::number(positions[i].verseNumber),
            positions[i].surah->arabicName};
        for (int f = 0; f < corpusformat::kUsedFieldCount; ++f) {
            if (f > 0)
                text += corpusformat::kFieldDelimiter;
            // fieldFault in SourceText rejects any text that would not survive this reversal and
            // the delimiter join.
            text += reversestring(fields[f]);
        }
        text += QStringLiteral("\r\n");
    }
    return corpusformat::encode(text);
}
