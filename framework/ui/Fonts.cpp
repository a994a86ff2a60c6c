/*
 * Turns the font names a layout asks for into installed faces, and text written for the Symbol
 * font into Unicode. One table of names, searched by Find, serves both MapFontFamily, which gives
 * a single name, and ToQFont, which hands Qt the whole list of substitutes. Text in "Symbol" needs
 * both halves: ToQFont picks a face with the glyphs, and SymbolToUnicode turns the characters into
 * the ones that face draws. LeaveOutType1Twins stands apart, as it edits fontconfig's own list of
 * faces for the whole process.
 */
#include "Fonts.h"
#include <QFontMetricsF>
#include <QStringList>
#include <array>
#include <fontconfig/fontconfig.h>
#include <set>
#include <string>
#include <utility>

namespace qv {

namespace {

// A row with fewer than three faces fills up with nullptr, which ToQFont skips. The first slot
// must be filled, because MapFontFamily returns it without a test.
struct FamilyMap {
    const char* systemName;
    QFont::StyleHint hint;
    std::array<const char*, 3> families; // installed faces, best first
};

// Liberation and URW faces are metric-compatible with the originals, so texts keep the widths
// the layouts were made for.
const FamilyMap kFamilies[] = {
    {"Arial", QFont::SansSerif, {"Liberation Sans", "Arimo", "DejaVu Sans"}},
    {"Arial Narrow", QFont::SansSerif, {"Liberation Sans Narrow", "Nimbus Sans Narrow", "Liberation Sans"}},
    {"Courier New", QFont::Monospace, {"Liberation Mono", "Cousine", "DejaVu Sans Mono"}},
    {"Times New Roman", QFont::Serif, {"Liberation Serif", "Tinos", "DejaVu Serif"}},
    {"MS Sans Serif", QFont::SansSerif, {"Liberation Sans", "DejaVu Sans", nullptr}},
    {"Lucida Handwriting", QFont::Cursive, {"Z003", "URW Chancery L", "TeX Gyre Chorus"}},
    {"Bookman Old Style", QFont::Serif, {"URW Bookman", "URW Bookman L", "TeX Gyre Bonum"}},
    // The Symbol font's characters are shown through SymbolToUnicode in a face that has the
    // Greek letters and the bracket pieces.
    {"Symbol", QFont::Serif, {"DejaVu Serif", "DejaVu Sans", "Liberation Serif"}},
};

// The string stays the property of the pattern and must not be freed. When the face states no
// format the && stops before format, still null, is read.
bool IsType1(FcPattern* face) {
    FcChar8* format = nullptr;
    return FcPatternGetString(face, FC_FONTFORMAT, 0, &format) == FcResultMatch &&
           std::string(reinterpret_cast<const char*>(format)) == "Type 1";
}

// The key by which two faces count as twins: the first family and first style listed, copied into
// strings of their own. A missing style becomes an empty one, a missing family an empty pair.
std::pair<std::string, std::string> FamilyAndStyle(FcPattern* face) {
    FcChar8* family = nullptr;
    FcChar8* style = nullptr;
    if (FcPatternGetString(face, FC_FAMILY, 0, &family) != FcResultMatch) return {};
    if (FcPatternGetString(face, FC_STYLE, 0, &style) != FcResultMatch) style = nullptr;
    return {reinterpret_cast<const char*>(family), style ? reinterpret_cast<const char*>(style) : ""};
}

// Blanks around the name and its case don't matter, so " arial " finds "Arial". The result points
// into the static table and stays valid; null means the name has no substitute.
const FamilyMap* Find(const QString& systemName) {
    const QString n = systemName.trimmed();
    for (const FamilyMap& m : kFamilies)
        if (n.compare(QLatin1String(m.systemName), Qt::CaseInsensitive) == 0) return &m;
    return nullptr;
}

// The Symbol font's code page from 0x20 to 0xFF; 0 where the font has no character.
const char16_t kSymbol[224] = {
    // 0x20
    u' ',
    u'!',
    u'\u2200',
    u'#',
    u'\u2203',
    u'%',
    u'&',
    u'\u220B',
    u'(',
    u')',
    u'\u2217',
    u'+',
    u',',
    u'\u2212',
    u'.',
    u'/',
    // 0x30
    u'0',
    u'1',
    u'2',
    u'3',
    u'4',
    u'5',
    u'6',
    u'7',
    u'8',
    u'9',
    u':',
    u';',
    u'<',
    u'=',
    u'>',
    u'?',
    // 0x40
    u'\u2245',
    u'\u0391',
    u'\u0392',
    u'\u03A7',
    u'\u0394',
    u'\u0395',
    u'\u03A6',
    u'\u0393',
    u'\u0397',
    u'\u0399',
    u'\u03D1',
    u'\u039A',
    u'\u039B',
    u'\u039C',
    u'\u039D',
    u'\u039F',
    // 0x50
    u'\u03A0',
    u'\u0398',
    u'\u03A1',
    u'\u03A3',
    u'\u03A4',
    u'\u03A5',
    u'\u03C2',
    u'\u03A9',
    u'\u039E',
    u'\u03A8',
    u'\u0396',
    u'[',
    u'\u2234',
    u']',
    u'\u22A5',
    u'_',
    // 0x60
    u'\u203E',
    u'\u03B1',
    u'\u03B2',
    u'\u03C7',
    u'\u03B4',
    u'\u03B5',
    u'\u03C6',
    u'\u03B3',
    u'\u03B7',
    u'\u03B9',
    u'\u03D5',
    u'\u03BA',
    u'\u03BB',
    u'\u03BC',
    u'\u03BD',
    u'\u03BF',
    // 0x70
    u'\u03C0',
    u'\u03B8',
    u'\u03C1',
    u'\u03C3',
    u'\u03C4',
    u'\u03C5',
    u'\u03D6',
    u'\u03C9',
    u'\u03BE',
    u'\u03C8',
    u'\u03B6',
    u'{',
    u'|',
    u'}',
    u'\u223C',
    0,
    // 0x80 .. 0x9F: not used by the font
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    // 0xA0
    u'\u20AC',
    u'\u03D2',
    u'\u2032',
    u'\u2264',
    u'\u2044',
    u'\u221E',
    u'\u0192',
    u'\u2663',
    u'\u2666',
    u'\u2665',
    u'\u2660',
    u'\u2194',
    u'\u2190',
    u'\u2191',
    u'\u2192',
    u'\u2193',
    // 0xB0
    u'\u00B0',
    u'\u00B1',
    u'\u2033',
    u'\u2265',
    u'\u00D7',
    u'\u221D',
    u'\u2202',
    u'\u2022',
    u'\u00F7',
    u'\u2260',
    u'\u2261',
    u'\u2248',
    u'\u2026',
    u'\u23D0',
    u'\u23AF',
    u'\u21B5',
    // 0xC0
    u'\u2135',
    u'\u2111',
    u'\u211C',
    u'\u2118',
    u'\u2297',
    u'\u2295',
    u'\u2205',
    u'\u2229',
    u'\u222A',
    u'\u2283',
    u'\u2287',
    u'\u2284',
    u'\u2282',
    u'\u2286',
    u'\u2208',
    u'\u2209',
    // 0xD0
    u'\u2220',
    u'\u2207',
    u'\u00AE',
    u'\u00A9',
    u'\u2122',
    u'\u220F',
    u'\u221A',
    u'\u22C5',
    u'\u00AC',
    u'\u2227',
    u'\u2228',
    u'\u21D4',
    u'\u21D0',
    u'\u21D1',
    u'\u21D2',
    u'\u21D3',
    // 0xE0
    u'\u25CA',
    u'\u2329',
    u'\u00AE',
    u'\u00A9',
    u'\u2122',
    u'\u2211',
    u'\u239B',
    u'\u239C',
    u'\u239D',
    u'\u23A1',
    u'\u23A2',
    u'\u23A3',
    u'\u23A7',
    u'\u23A8',
    u'\u23A9',
    u'\u23AA',
    // 0xF0
    0,
    u'\u232A',
    u'\u222B',
    u'\u2320',
    u'\u23AE',
    u'\u2321',
    u'\u239E',
    u'\u239F',
    u'\u23A0',
    u'\u23A4',
    u'\u23A5',
    u'\u23A6',
    u'\u23AB',
    u'\u23AC',
    u'\u23AD',
    0,
};

} // namespace

// The weights of the 26 letters add up to 834 and the blank has 166, together the 1000 divided by
// at the end. A face whose characters are all 7 wide therefore gives exactly 7. Whoever changes
// one weight must keep that total.
double AverageCharWidth(const QFontMetricsF& metrics) {
    // Per thousand letters of text, a to z, and the blank's share.
    static constexpr std::array<int, 26> letters{64, 14, 27, 35, 100, 20, 14, 42, 63, 3,  6, 35, 20,
                                                 56, 56, 17, 4,  49,  56, 71, 31, 10, 18, 3, 18, 2};
    double sum = 166 * metrics.horizontalAdvance(QChar(' '));
    for (size_t k = 0; k < letters.size(); ++k)
        sum += letters[k] * metrics.horizontalAdvance(QChar(static_cast<char16_t>(u'a' + k)));
    return sum / 1000;
}

// The set belongs to fontconfig's current configuration and is no copy, so shortening it here
// changes what later font lookups see. A first pass gathers the keys of the faces that are not
// Type 1; only then can the second tell which Type 1 faces have a twin, wherever it stands in the
// list.
int LeaveOutType1Twins() {
    FcFontSet* faces = FcConfigGetFonts(nullptr, FcSetSystem);
    if (!faces) return 0;
    std::set<std::pair<std::string, std::string>> outlines;
    for (int i = 0; i < faces->nfont; ++i)
        if (!IsType1(faces->fonts[i])) outlines.insert(FamilyAndStyle(faces->fonts[i]));
    int kept = 0;
    // Closes the gaps in place and keeps the order: kept never runs ahead of i, so no unread face
    // is overwritten. With Type 1 A, TrueType A and Type 1 B, the last two move to slots 0 and 1
    // and one face is left out.
    for (int i = 0; i < faces->nfont; ++i) {
        // A face left out keeps its reference: it lives in its directory's cache, which stays.
        FcPattern* face = faces->fonts[i];
        if (!IsType1(face) || !outlines.contains(FamilyAndStyle(face))) faces->fonts[kept++] = face;
    }
    // Must be taken before nfont is overwritten on the next line.
    const int left = faces->nfont - kept;
    faces->nfont = kept;
    return left;
}

// Gives the first choice without asking whether it is installed; an unknown name comes back
// unchanged.
QString MapFontFamily(const QString& systemName) {
    const FamilyMap* m = Find(systemName);
    return m ? QString::fromLatin1(m->families[0]) : systemName;
}

QFont ToQFont(const FontSpec& spec) {
    QFont f;
    if (const FamilyMap* m = Find(spec.Name)) {
        QStringList families;
        // Qt takes the next family of the list when an earlier one is not installed, and the style
        // hint helps it choose when none is.
        for (const char* fam : m->families)
            if (fam) families << QString::fromLatin1(fam);
        f.setFamilies(families);
        f.setStyleHint(m->hint);
    } else {
        f.setFamily(spec.Name);
    }
    // Qt accepts only point sizes above zero, so an unset or negative size becomes 9 points.
    f.setPointSizeF(spec.Size > 0 ? spec.Size : 9);
    f.setBold(spec.Bold);
    f.setItalic(spec.Italic);
    f.setUnderline(spec.Underline);
    return f;
}

QChar SymbolToUnicode(QChar c) {
    char16_t u = c.unicode();
    // The Symbol font is also addressed through the private-use block U+F020..U+F0FF.
    if (u >= 0xF020 && u <= 0xF0FF) u -= 0xF000;
    // Outside the code page the character is returned as it came, so Greek letters already in
    // Unicode pass through.
    if (u < 0x20 || u > 0xFF) return c;
    // The table starts at 0x20: 0x61 reads entry 0x41, which is U+03B1, and U+F061 ends at the
    // same entry.
    const char16_t mapped = kSymbol[u - 0x20];
    // A zero entry returns the original c, not the shifted u, so U+F07F stays U+F07F.
    return mapped ? QChar(mapped) : c;
}

// One character gives one character, so length and positions hold. Translate a text only once:
// 0xD8 becomes U+00AC, which a second pass would turn into U+2190.
QString SymbolToUnicode(const QString& symbolText) {
    QString out = symbolText;
    for (QChar& c : out) c = SymbolToUnicode(c);
    return out;
}

} // namespace qv
