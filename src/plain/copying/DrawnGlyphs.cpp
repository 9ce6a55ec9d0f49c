#include "copying/DrawnGlyphs.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <numeric>

namespace {

// A glyph of a line: its font, its index in the font and its place, which tell it apart from
// the same glyph elsewhere in the line.
struct LineGlyph {
    int font;
    quint32 index;
    QPointF position;
};

quint64 placeKey(int font, quint32 glyph, QPointF position) {
    return (quint64(font) << 56) ^ (quint64(glyph) << 32) ^
           (quint64(quint16(qRound(position.x() * 4))) << 16) ^ quint16(qRound(position.y() * 4));
}

class Groups {
  public:
    explicit Groups(int size) : parent_(size_t(size)) {
        std::iota(parent_.begin(), parent_.end(), 0);
    }
    int root(int item) {
        while (parent_[size_t(item)] != item)
            item = parent_[size_t(item)] = parent_[size_t(parent_[size_t(item)])];
        return item;
    }
    void join(int a, int b) { parent_[size_t(root(a))] = root(b); }

  private:
    std::vector<int> parent_;
};

// A cluster of the line: characters in their logical order and the glyphs that show them.
struct Cluster {
    QStringList characters;
    std::vector<int> glyphs;
};

// Gives `characters` to `glyphs` one each when they are as many, else all to the first;
// returns the characters no glyph took.
QString share(const QStringList& characters, const std::vector<int>& glyphs, QStringList& texts) {
    if (characters.isEmpty())
        return {};
    if (glyphs.empty())
        return characters.join(QString());
    if (glyphs.size() == size_t(characters.size())) {
        for (size_t i = 0; i < glyphs.size(); ++i)
            texts[glyphs[i]] = characters[qsizetype(i)];
    } else {
        texts[glyphs.front()] = characters.join(QString());
    }
    return {};
}

}  // namespace

void DrawnGlyphs::draw(QPainter& painter, const QTextLayout& layout, const QTextLine& line) {
    const QList<QGlyphRun> runs = line.glyphRuns();
    bool known = true;
    for (const QGlyphRun& run : runs) {
        const int font = fontIndex(run.rawFont());
        for (const quint32 glyph : run.glyphIndexes())
            known = known && glyphs_.contains(glyphKey(font, glyph));
    }
    if (!known)
        learn(layout, line, runs);
    std::vector<int>& page = pages_.back();
    for (const QGlyphRun& run : runs) {
        painter.drawGlyphRun(QPointF(), run);
        const int font = fontIndex(run.rawFont());
        for (const quint32 glyph : run.glyphIndexes())
            page.push_back(glyphs_.value(glyphKey(font, glyph)));
    }
}

void DrawnGlyphs::startPage() {
    pages_.emplace_back();
}

// A face at any size is one font: its glyphs are the same, and a PDF holds the face once.
int DrawnGlyphs::fontIndex(const QRawFont& font) {
    const auto found = std::find_if(fonts_.begin(), fonts_.end(), [&](const QRawFont& known) {
        return known.familyName() == font.familyName() && known.styleName() == font.styleName();
    });
    if (found != fonts_.end())
        return int(found - fonts_.begin());
    fonts_.push_back(font);
    return int(fonts_.size()) - 1;
}

int DrawnGlyphs::textIndex(const QString& text) {
    const auto found = textIndexes_.constFind(text);
    if (found != textIndexes_.cend())
        return *found;
    textIndexes_.insert(text, int(texts_.size()));
    texts_.append(text);
    return int(texts_.size()) - 1;
}

// Each character's glyphs are asked of the line on their own; a character and its glyphs
// belong together, so characters that share a glyph make one cluster with all their glyphs.
// In a cluster a glyph the font maps the character to shows that character; the letters left
// go to the glyphs that advance (a contextual form or a ligature), the marks left to those that
// do not.
void DrawnGlyphs::learn(const QTextLayout& layout, const QTextLine& line,
                        const QList<QGlyphRun>& runs) {
    const QString text = layout.text();
    const int start = line.textStart();
    const int length = line.textLength();
    std::vector<LineGlyph> glyphs;
    QHash<quint64, int> glyphAt;
    for (const QGlyphRun& run : runs) {
        const int font = fontIndex(run.rawFont());
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            glyphAt.insert(placeKey(font, indexes[i], positions[i]), int(glyphs.size()));
            glyphs.push_back({font, indexes[i], positions[i]});
        }
    }
    Groups groups(length + int(glyphs.size()));
    std::vector<int> characterStarts;
    for (int at = 0; at < length;) {
        const int size = at + 1 < length && text[start + at].isHighSurrogate() &&
                                 text[start + at + 1].isLowSurrogate()
                             ? 2
                             : 1;
        characterStarts.push_back(at);
        for (const QGlyphRun& run : line.glyphRuns(start + at, size)) {
            const int font = fontIndex(run.rawFont());
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < indexes.size(); ++i) {
                const auto glyph = glyphAt.constFind(placeKey(font, indexes[i], positions[i]));
                if (glyph != glyphAt.cend())
                    groups.join(at, length + *glyph);
            }
        }
        at += size;
    }

    QHash<int, Cluster> clusters;
    for (const int at : characterStarts) {
        const QString character = text.mid(start + at, text[start + at].isHighSurrogate() ? 2 : 1);
        if (character.front().category() != QChar::Other_Format)
            clusters[groups.root(at)].characters.append(character);
    }
    for (int g = 0; g < int(glyphs.size()); ++g)
        clusters[groups.root(length + g)].glyphs.push_back(g);

    QStringList glyphTexts(qsizetype(glyphs.size()));
    std::vector<bool> shown(glyphs.size());
    for (const Cluster& cluster : std::as_const(clusters)) {
        QStringList letters;
        QStringList marks;
        for (const QString& character : cluster.characters) {
            const QString mirrored =
                character.size() == 1 ? QString(character.front().mirroredChar()) : character;
            // A mirrored bracket keeps the character its glyph has in the font, as in text
            // of the other direction, where the same glyph stands for that character.
            QString shownAs;
            const auto own = std::find_if(cluster.glyphs.begin(), cluster.glyphs.end(), [&](int g) {
                const QRawFont& font = fonts_[size_t(glyphs[size_t(g)].font)];
                const quint32 index = glyphs[size_t(g)].index;
                if (shown[size_t(g)])
                    return false;
                for (const QString& candidate : {character, mirrored}) {
                    if (font.glyphIndexesForString(candidate).value(0) == index)
                        shownAs = candidate;
                }
                return !shownAs.isEmpty();
            });
            if (own != cluster.glyphs.end()) {
                shown[size_t(*own)] = true;
                glyphTexts[*own] = shownAs;
            } else {
                (character.front().isMark() ? marks : letters).append(character);
            }
        }
        std::vector<int> advancing;
        std::vector<int> attached;
        for (const int g : cluster.glyphs) {
            if (shown[size_t(g)])
                continue;
            const LineGlyph& glyph = glyphs[size_t(g)];
            const QPointF advance =
                fonts_[size_t(glyph.font)].advancesForGlyphIndexes({glyph.index}).value(0);
            (advance.isNull() ? attached : advancing).push_back(g);
        }
        const QString left =
            share(letters, advancing, glyphTexts) + share(marks, attached, glyphTexts);
        const auto empty = std::find_if(cluster.glyphs.begin(), cluster.glyphs.end(),
                                        [&](int g) { return glyphTexts[g].isEmpty(); });
        if (!left.isEmpty() && empty != cluster.glyphs.end())
            glyphTexts[*empty] = left;
    }
    for (size_t g = 0; g < glyphs.size(); ++g) {
        const quint64 key = glyphKey(glyphs[g].font, glyphs[g].index);
        if (!glyphs_.contains(key)) {
            glyphs_.insert(key, int(glyphTextIndexes_.size()));
            glyphTextIndexes_.push_back(textIndex(glyphTexts[qsizetype(g)]));
        }
    }
}
