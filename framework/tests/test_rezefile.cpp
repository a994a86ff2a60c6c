/*
 * Checks how a table is read from and written to a text data file: a line of counts, a header and
 * dimension pair for each column, then the cells row by row. Reading goes through SharedState,
 * which takes the new table and the input status; a refused read has to leave the old table whole.
 * Writing is checked on the bytes and on the file left behind, with Modified and ExitStatus
 * showing whether it succeeded. Messages are scripted before the call that shows them. Some tests
 * lower a process limit and restore it right after the call.
 */
#include "NumberText.h"
#include "RezeFile.h"
#include "ScriptedPrompter.h"
#include "SharedState.h"
#include "TestTexts.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace qv;

namespace {

const QString NotADataFile = "This is not a correct data file. Select another one";
const QString ContinueQuestion = "Unreadable entry was eliminated. Do you like to continue reading data ?";
const QString NoFileName = "No File name defined. Select menu option SAVE AS";
const QString ExitWithoutSaving = "Do really want to exit without saving the new file";

// The warning quotes an entry too long for a message box by its first 77 characters.
QString Refusal(const QString& text) {
    // A text of 80 characters is still quoted whole; one of 81 is cut to 77 plus three dots, which
    // makes 80 again.
    return "Entry '" + (text.size() > 80 ? text.left(77) + "..." : text) +
           "' is not a readable number.\n Change entry !\n"
           "(During reading data from file, entry is omitted)";
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    // A file that cannot be opened gives the same empty array as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The cells of a table row by row as texts, "-" for a missing cell.
QStringList CellTexts(const DataTable& t) {
    QStringList out;
    for (int i = 1; i <= t.RowCount; ++i)
        for (int j = 1; j <= t.ColumnCount; ++j) {
            // At takes the column first and the row second, the other way round from Resize.
            const Cell& c = t.At(j, i);
            out << (c.IsMissing() ? "-" : c.kind == Cell::Kind::Text ? c.text : QString::number(c.value));
        }
    return out;
}

// A previous table that a failed read must leave alone.
DataTable Previous() {
    DataTable t;
    t.FilePath = "previous.dat";
    t.Resize(1, 2);
    t.Header(1) = "old";
    t.At(2, 1) = Cell::FromText("7");
    return t;
}

void ExpectConsistent(const DataTable& t) {
    EXPECT_EQ(t.Headers.size(), t.ColumnCount);
    EXPECT_EQ(t.Dimensions.size(), t.ColumnCount);
    // Cells holds missing ones too, so its size is the product of the counts however many cells
    // are filled.
    EXPECT_EQ(t.Cells.size(), size_t(t.RowCount) * size_t(t.ColumnCount));
}

} // namespace

TEST(ReadDataFile, ReadsTheFixture) {
    ScriptedPrompter p;
    SharedState s(p);
    s.Table.FilePath = QUORVANE_TEST_DATA "/typical.dat";
    ASSERT_TRUE(ReadDataFile(s));
    EXPECT_EQ(s.InputStatus, "");
    EXPECT_EQ(s.Table.RowCount, 3);
    EXPECT_EQ(s.Table.ColumnCount, 2);
    EXPECT_EQ(s.Table.Headers, QStringList({"Conc, total", "Signal"}));
    EXPECT_EQ(s.Table.Dimensions, QStringList({"[mg/l]", "[mV]"}));
    EXPECT_EQ(CellTexts(s.Table), QStringList({"1.5", "2.5", "1.5", "-", "2", "0.25"}));
    // Reading keeps a number as the text it was spelled with, so the cell kind is Text even for
    // values.
    EXPECT_EQ(s.Table.At(1, 1).kind, Cell::Kind::Text);
    ExpectConsistent(s.Table);
    EXPECT_TRUE(p.Transcript().isEmpty());
}

// The field rules, each case a whole small file.
TEST(ReadDataBytes, FieldRules) {
    const struct {
        const char* name;
        QByteArray bytes;
        int rows, columns;
        QStringList headers, dimensions, cells;
    } cases[] = {
        {"LF line ends", "2,1\n\"x\",\"[s]\"\n\"1\"\n\"2\"\n", 2, 1, {"x"}, {"[s]"}, {"1", "2"}},
        {"CR only", "2,1\r\"x\",\"[s]\"\r\"1\"\r\"2\"\r", 2, 1, {"x"}, {"[s]"}, {"1", "2"}},
        {"quoted comma", "1,1\r\n\"a,b\",\"[c,d]\"\r\n\"1,5\"\r\n", 1, 1, {"a,b"}, {"[c,d]"}, {"1.5"}},
        {"unquoted 1,5 shifts the cells", "2,1\r\n\"x\",\"\"\r\n1,5\r\n", 2, 1, {"x"}, {""}, {"1", "5"}},
        {"blanks around unquoted fields",
         "  2 ,\t1 \r\n x y ,\"\"\r\n 1.5 \r\n -2 \r\n",
         2,
         1,
         {"x y"},
         {""},
         {"1.5", "-2"}},
        {"quoted blanks kept in texts", "1,1\r\n\"  h \",\" \"\r\n\"1\"\r\n", 1, 1, {"  h "}, {" "}, {"1"}},
        {"quoted blank, empty and two blanks are missing",
         "1,4\r\n\"a\",\"\"\r\n\"b\",\"\"\r\n\"c\",\"\"\r\n\"d\",\"\"\r\n\" \",,\"  \",\"7\"\r\n",
         1,
         4,
         {"a", "b", "c", "d"},
         {"", "", "", ""},
         {"-", "-", "-", "7"}},
        {"any line layout",
         "2,2,\"a\",\"[1]\",\"b\",\"[2]\",1,2,3,4",
         2,
         2,
         {"a", "b"},
         {"[1]", "[2]"},
         {"1", "2", "3", "4"}},
        {"extra fields are ignored",
         "1,1\r\n\"a\",\"\"\r\n\"1\",\"2\"\r\n\"3\"\r\nrubbish\r\n",
         1,
         1,
         {"a"},
         {""},
         {"1"}},
        {"empty lines hold no field", "\r\n1,1\r\n\r\n\"a\",\"\"\r\n\r\n\r\n\"9\"\r\n\r\n", 1, 1, {"a"}, {""}, {"9"}},
        {"no line end after the last field", "1,1\r\n\"a\",\"\"\r\n9", 1, 1, {"a"}, {""}, {"9"}},
        {"text after a closing quote is dropped", "1,1\r\n\"a\"b,\"\"\r\n\"9\"\r\n", 1, 1, {"a"}, {""}, {"9"}},
        {"quoted counts", "\"1\",\"1\"\r\n\"a\",\"\"\r\n\"9\"\r\n", 1, 1, {"a"}, {""}, {"9"}},
        {"UTF-8 byte order mark",
         "\xEF\xBB\xBF"
         "1,1\r\n\"\xC2\xB5g\",\"\"\r\n\"9\"\r\n",
         1,
         1,
         {QString::fromUtf8("\xC2\xB5g")},
         {""},
         {"9"}},
        {"reals as the writer writes them",
         "1,3\r\n\"a\",\"\"\r\n\"b\",\"\"\r\n\"c\",\"\"\r\n1.5E-06,-0.25,1E+15\r\n",
         1,
         3,
         {"a", "b", "c"},
         {"", "", ""},
         {"1.5E-06", "-0.25", "1E+15"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompter p;
        SharedState s(p);
        ASSERT_TRUE(ReadDataBytes(c.bytes, s));
        EXPECT_EQ(s.Table.RowCount, c.rows);
        EXPECT_EQ(s.Table.ColumnCount, c.columns);
        EXPECT_EQ(s.Table.Headers, c.headers);
        EXPECT_EQ(s.Table.Dimensions, c.dimensions);
        // The quotes decide what a comma means: inside them 1,5 is one cell and becomes 1.5, while
        // a bare 1,5 is two fields and fills two cells.
        EXPECT_EQ(CellTexts(s.Table), c.cells);
        ExpectConsistent(s.Table);
        EXPECT_TRUE(p.Transcript().isEmpty()) << p.Transcript().join("\n").toStdString();
    }
}

TEST(ReadDataBytes, Encodings) {
    ScriptedPrompter p;
    SharedState s(p);
    // Windows-1252: euro sign, umlauts, micro sign, en dash, division sign, trade mark.
    s.Table.FilePath = QUORVANE_TEST_DATA "/cp1252.dat";
    ASSERT_TRUE(ReadDataFile(s));
    EXPECT_EQ(s.Table.Header(1), QString::fromUtf8("\u20AC Gr\u00F6\u00DFe \u00B5g"));
    EXPECT_EQ(s.Table.Dimension(1), QString::fromUtf8("[\u2013\u00F7\u2122]"));
    EXPECT_EQ(CellTexts(s.Table), QStringList({"1", "2"}));
    // The same texts as UTF-8, and one that Windows-1252 cannot hold.
    ASSERT_TRUE(ReadDataBytes("1,1\r\n\"\xE2\x82\xAC Gr\xC3\xB6\xC3\x9F"
                              "e\",\"[\xCE\xBCm]\"\r\n\"1\"\r\n",
                              s));
    // The literal above is split before the e, because a hex escape takes in every hex digit that
    // follows and would swallow it.
    EXPECT_EQ(s.Table.Header(1), QString::fromUtf8("\u20AC Gr\u00F6\u00DFe"));
    EXPECT_EQ(s.Table.Dimension(1), QString::fromUtf8("[\u03BCm]"));
    // A byte that is no UTF-8 makes the whole file Windows-1252, even with UTF-8-like pairs.
    ASSERT_TRUE(ReadDataBytes("1,1\r\n\"\xC3\xA9\",\"\xE9\"\r\n\"1\"\r\n", s));
    // C3 A9 alone would be the UTF-8 form of one e with acute, but the single E9 in the other
    // field is not valid UTF-8. So both fields are read byte by byte, and C3 A9 gives two
    // characters.
    EXPECT_EQ(s.Table.Header(1), QString::fromUtf8("\u00C3\u00A9"));
    EXPECT_EQ(s.Table.Dimension(1), QString::fromUtf8("\u00E9"));
    // A UTF-8 byte-order mark in front of either body.
    ASSERT_TRUE(ReadDataBytes("\xEF\xBB\xBF"
                              "1,1\r\n\"\xB5g\",\"\x80\"\r\n\"1\"\r\n",
                              s));
    // The mark is removed but does not settle the encoding: B5 and 80 are no UTF-8 here, so the
    // body is still read as Windows-1252.
    EXPECT_EQ(s.Table.Header(1), QString::fromUtf8("\u00B5g"));
    EXPECT_EQ(s.Table.Dimension(1), QString::fromUtf8("\u20AC"));
    ASSERT_TRUE(ReadDataBytes("\xEF\xBB\xBF"
                              "1,1\r\n\"\xC2\xB5g\",\"\"\r\n\"1\"\r\n",
                              s));
    EXPECT_EQ(s.Table.Header(1), QString::fromUtf8("\u00B5g"));
    // Only the file's first mark is one: inside a field it is text.
    ASSERT_TRUE(ReadDataBytes("\xEF\xBB\xBF"
                              "1,1\r\n\"\xEF\xBB\xBF\",\"\xC2\xB5\"\r\n\"1\"\r\n",
                              s));
    EXPECT_EQ(s.Table.Header(1), QString(QChar(0xFEFF)));
    EXPECT_TRUE(p.Transcript().isEmpty());
}

// A read cell keeps its text and, beside it, the value the text spells, whichever way the
// field was parsed (already canonical or not, few or many digits, small or large exponent).
// A cell's text comes back as it was put in, in every form the cell keeps it.
TEST(CellText, KeepsEveryText) {
    // The lengths sit on the borders of the storage forms: 14 and 15 letters, 28 and 29 digits.
    // Others bring in characters outside ASCII and outside Latin-1.
    const QString texts[] = {"",
                             "1.5",
                             "*",
                             "-1.23456789012345E-05",
                             "1234567890123456789012345678",
                             "12345678901234567890123456789",
                             "abcdefghijklmn",
                             "abcdefghijklmno",
                             QString::fromUtf8("\u00B5g/l"),
                             QString::fromUtf8("\u20AC 1"),
                             QString(QChar(0xFEFF))};
    for (const QString& t : texts) {
        SCOPED_TRACE(t.toStdString());
        const Cell c = Cell::FromText(t);
        EXPECT_EQ(c.text.toString(), t);
        EXPECT_EQ(c.text.size(), t.size());
        EXPECT_TRUE(c.text == t);
        Cell copy = c;
        EXPECT_EQ(copy, c);
        Cell moved = std::move(copy);
        EXPECT_EQ(moved, c);
        copy = moved; // assigned again after the move
        EXPECT_EQ(copy.text.toString(), t);
        for (const QString& other : texts) {
            if (other != t) {
                // Cells in different storage forms are compared here too, so equality has to go by
                // the text and not by the form alone.
                EXPECT_FALSE(Cell::FromText(other) == c) << other.toStdString();
            }
        }
    }
    // PeakMemoryFollowsTheCells allows 26 bytes a cell, so a cell that grew past 24 would break
    // that limit as well.
    static_assert(sizeof(Cell) == 24);
    // Every length a number text is packed at, every character of the packed set in every place,
    // and one character outside it in each place.
    const QString set = "0123456789.-+E";
    for (int n = 15; n <= 29; ++n)
        for (int shift = 0; shift < set.size(); ++shift) {
            QString t;
            // The set has 14 characters, and 14 shifts start the text at each of them in turn, so
            // each character comes to stand at each place.
            for (int k = 0; k < n; ++k) t += set[(k + shift) % set.size()];
            EXPECT_EQ(CellText(t).toString(), t);
            for (int k = 0; k < n; k += 1 + shift) {
                QString odd = t;
                // The slash stands between the point and the 0 in ASCII, and e differs from E in a
                // single bit, so a loose range check or case folding would let them into the
                // packed form.
                odd[k] = QChar(shift % 2 ? 'e' : '/');
                EXPECT_EQ(CellText(odd).toString(), odd);
            }
        }
}

// A cell's text measured from its bytes, in each form the cell keeps it, gives the sum a plain
// walk over its characters gives; texts with anything but printable ASCII are left to the caller.
TEST(CellText, AsciiWeightIsTheSumOfItsCharacters) {
    qint64 weights[128];
    for (int c = 0; c < 128; ++c) weights[c] = 100 + 7 * c;
    qint64 sameDigits[128];
    std::copy(std::begin(weights), std::end(weights), std::begin(sameDigits));
    // 515 is not of the form 100 + 7 * c, so the digits share a weight that no other character
    // has. It is passed as the second argument below to say that digits weigh the same; -1 says
    // that they do not.
    for (int c = '0'; c <= '9'; ++c) sameDigits[c] = 515;
    const QString texts[] = {"", "7", "1.5", "-0.001", "12345678", "123456789", "12.3456789E-05",
                             // packed: up to 28 number characters
                             "-1.23456789012345E-05", "1234567890123456789012345678",
                             // beyond: kept as a string
                             "12345678901234567890123456789", "abc def~{}", "abcdefghijklmno", "tab\there",
                             QString::fromUtf8("\u00B5g/l"), QString("a\tb"), QString(QChar(127)) + "x"};
    for (const QString& t : texts) {
        SCOPED_TRACE(t.toStdString());
        const Cell c = Cell::FromText(t);
        bool printable = true;
        qint64 sum = 0, digitSum = 0;
        for (const QChar ch : t) {
            // Codes 32 to 127 count here, so the text with character 127 has a weight, while a tab
            // or a micro sign leaves the whole text unweighed. Once false, printable stays false
            // and the sums are not used.
            printable = printable && ch.unicode() >= 32 && ch.unicode() < 128;
            if (printable) {
                sum += weights[ch.unicode()];
                digitSum += sameDigits[ch.unicode()];
            }
        }
        // Held in the cell: up to 14 characters, or up to 28 of a number's.
        const bool inCell = t.size() <= 14 || (t.size() <= 28 && std::all_of(t.begin(), t.end(), [](QChar ch) {
                                                   return QString("0123456789.-+E").contains(ch);
                                               }));
        // A text kept outside the cell gives -1 even when printable: 29 digits are too many, and
        // so are 15 letters.
        EXPECT_EQ(c.text.AsciiWeight(weights, -1), printable && inCell ? sum : -1);
        EXPECT_EQ(c.text.AsciiWeight(sameDigits, 515), printable && inCell ? digitSum : -1);
        const QByteArray latin = t.toLatin1();
        const Cell read = Cell::FromNumberText(latin.constData(), size_t(latin.size()), 0);
        // Only texts up to 14 characters that survive the trip through Latin-1 are compared, since
        // other characters would have been replaced in the bytes.
        if (t.size() <= 14 && t == QString::fromLatin1(latin)) {
            EXPECT_EQ(read.text.AsciiWeight(sameDigits, 515), printable ? digitSum : -1);
        }
    }
}

TEST(ReadDataBytes, CellsKeepTheirValueBesideTheText) {
    const char* fields[] = {"0.1", "-0", "1.5E-05", "\"1,5\"", "12345678901234567890", "9.87654321098765E+22", "1E-99",
                            "+.5", "  7  ", "0.000001234567890123", "1.7976931348623157E+99", "1.",
                            // digit runs across eight-byte words, quoted and not
                            "\"12.25\"", "\"-3E+05\"x", "1234567.12345678", "12345678.123456789", "00012.5000",
                            "123456789012345.5", "\"7E+9\""};
    QByteArray bytes = QByteArray::number(int(std::size(fields))) + ",1\r\n\"h\",\"d\"\r\n";
    for (const char* f : fields) bytes += QByteArray(f) + "\r\n";
    ScriptedPrompter p;
    SharedState s(p);
    ASSERT_TRUE(ReadDataBytes(bytes, s));
    for (int i = 1; i <= s.Table.RowCount; ++i) {
        const Cell& c = s.Table.At(1, i);
        ASSERT_EQ(c.kind, Cell::Kind::Text) << fields[i - 1];
        // The value stored beside the text must be the one found by parsing the text again, so no
        // tolerance is given.
        const double v = LeadingNumberValue(c.text.toString());
        EXPECT_EQ(c.value, v) << fields[i - 1];
        // -0 and 0 compare equal, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(c.value), std::signbit(v)) << fields[i - 1];
        EXPECT_EQ(NumericValue(c), v) << fields[i - 1];
    }
    // Some spellings are changed on reading: the decimal comma of 1,5 becomes a point, and +.5
    // loses its plus and gains a 0.
    EXPECT_EQ(s.Table.At(1, 4).text, QString("1.5"));
    EXPECT_EQ(s.Table.At(1, 8).text, QString("0.5"));
}

TEST(ReadDataBytes, UnreadableEntryContinueYes) {
    ScriptedPrompter p;
    // The warning comes before the question, once for each refused entry. An exponent of three
    // digits is refused like a letter, although 1E-100 would fit a double.
    p.ExpectMessage(Refusal("12a"))
        .ExpectMessage(ContinueQuestion, AnswerYes)
        .ExpectMessage(Refusal("1E-100"))
        .ExpectMessage(ContinueQuestion, AnswerYes);
    SharedState s(p);
    const QByteArray file = "2,2\r\n\"x\",\"\"\r\n\"y\",\"\"\r\n\"12a\",\"3\"\r\n1E-100,\"4\"\r\n";
    // Reading counts as successful: with yes, only the refused cells are left missing and the
    // others are read on.
    ASSERT_TRUE(ReadDataBytes(file, s));
    EXPECT_TRUE(p.Done());
    EXPECT_EQ(p.LastFlags(), Question | YesNo);
    EXPECT_EQ(s.InputStatus, "");
    EXPECT_EQ(CellTexts(s.Table), QStringList({"-", "3", "-", "4"}));
}

// A field whose value overflows a real is an unreadable entry like any other.
TEST(ReadDataBytes, ValueBeyondTheRangeOfRealsIsUnreadable) {
    // The value is 1E+400, while the largest double is near 1.8E+308. The text has 401 characters,
    // so the warning quotes it shortened.
    const QString huge = "1" + QString(400, u'0');
    ScriptedPrompter p;
    p.ExpectMessage(Refusal(huge)).ExpectMessage(ContinueQuestion, AnswerYes);
    SharedState s(p);
    const QByteArray file = "2,1\r\n\"x\",\"\"\r\n" + huge.toLatin1() + "\r\n\"4\"\r\n";
    ASSERT_TRUE(ReadDataBytes(file, s));
    EXPECT_TRUE(p.Done());
    EXPECT_EQ(s.InputStatus, "");
    EXPECT_EQ(CellTexts(s.Table), QStringList({"-", "4"}));
}

TEST(ReadDataBytes, UnreadableEntryContinueNo) {
    ScriptedPrompter p;
    p.ExpectMessage(Refusal("1.5E+105")).ExpectMessage(ContinueQuestion, AnswerNo);
    SharedState s(p);
    // The refused entry is the first cell of row 2; row 1 stays, the rest is missing.
    const QByteArray file = "3,2\r\n\"x\",\"\"\r\n\"y\",\"\"\r\n\"1\",\"2\"\r\n\"1.5E+105\",\"5\"\r\n\"6\",\"7\"\r\n";
    // Answering no ends the reading but does not fail it: the cells read before stay, the
    // announced size is kept, and the return value is still true.
    ASSERT_TRUE(ReadDataBytes(file, s));
    EXPECT_TRUE(p.Done());
    EXPECT_EQ(p.LastFlags(), Question | YesNo);
    EXPECT_EQ(s.InputStatus, "");
    EXPECT_EQ(s.Table.RowCount, 3);
    EXPECT_EQ(CellTexts(s.Table), QStringList({"1", "2", "-", "-", "-", "-"}));
    ExpectConsistent(s.Table);
}

// Files that are no data file: the warning, "Error", and the previous table whole.
TEST(ReadDataBytes, RefusesWhatIsNoDataFile) {
    std::mt19937 rng(7);
    QByteArray garbage;
    for (int k = 0; k < 4096; ++k) garbage.append(char(rng() & 0xFF));
    // The counts must be plain whole numbers from 1 to 32767: 1E1 is refused although a cell may
    // be written with an exponent, and 32768 is one too many. Several other cases announce more
    // fields than follow.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", ""},
        {"one count only", "3\r\n"},
        {"counts not numbers", "a,2\r\n\"x\",\"\"\r\n"},
        {"count with a fraction", "1.5,1\r\n\"x\",\"\"\r\n\"1\"\r\n"},
        {"count with an exponent", "1E1,1\r\n\"x\",\"\"\r\n\"1\"\r\n"},
        {"no rows", "0,1\r\n\"x\",\"\"\r\n"},
        {"no columns", "1,0\r\n\"1\"\r\n"},
        {"negative", "-1,1\r\n\"x\",\"\"\r\n\"1\"\r\n"},
        {"32768 rows", "32768,1\r\n\"x\",\"\"\r\n\"1\"\r\n"},
        {"32768 columns", "1,32768\r\n"},
        {"huge count", "99999999999999999999999,1\r\n\"x\",\"\"\r\n"},
        {"fewer rows than announced", "3,1\r\n\"x\",\"\"\r\n\"1\"\r\n\"2\"\r\n"},
        {"header lines cut off", "1,2\r\n\"x\",\"\"\r\n\"y\"\r\n"},
        {"binary garbage", garbage},
        {"binary with a plausible start", QByteArray("2,2\r\n") + garbage.left(3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompter p;
        p.ExpectMessage(NotADataFile);
        SharedState s(p);
        s.Table = Previous();
        const DataTable before = s.Table;
        EXPECT_FALSE(ReadDataBytes(c.bytes, s));
        EXPECT_TRUE(p.Done());
        EXPECT_EQ(p.LastFlags(), Exclamation);
        EXPECT_EQ(s.InputStatus, "Error");
        EXPECT_EQ(s.Table, before);
    }
}

// A truncated file is refused before any cell is read, so no entry is questioned first.
TEST(ReadDataBytes, TruncatedFileAsksNothingBeforeRefusing) {
    ScriptedPrompter p;
    p.ExpectMessage(NotADataFile);
    SharedState s(p);
    // Three rows are announced and one field follows. The entry bad would raise a question of its
    // own, which is not scripted.
    EXPECT_FALSE(ReadDataBytes("3,1\r\n\"x\",\"\"\r\n\"bad\"\r\n", s));
    EXPECT_TRUE(p.Done());
}

// Announced sizes are checked against the fields before anything is sized from them.
TEST(ReadDataBytes, HugeAnnouncedSizesFailFast) {
    // 32767 by 32767 is about 1.07 billion cells. The longer file has more header pairs than the
    // 32767 it needs, but of its 200,000 fields only 134,466 are left for cells.
    QByteArray many = "32767,32767\r\n";
    for (int k = 0; k < 100000; ++k) many += "\"h\",\"d\"\r\n";
    for (const QByteArray& bytes : {QByteArray("32767,32767\r\n\"x\",\"y\"\r\n"), many}) {
        ScriptedPrompter p;
        p.ExpectMessage(NotADataFile);
        SharedState s(p);
        QElapsedTimer timer;
        timer.start();
        EXPECT_FALSE(ReadDataBytes(bytes, s));
        // The time limit catches a reader that sizes or fills the table before it counts the
        // fields.
        EXPECT_LT(timer.elapsed(), 2000);
        EXPECT_EQ(s.InputStatus, "Error");
        EXPECT_TRUE(s.Table.Cells.empty());
    }
}

namespace {
// Bytes of address space in use now.
qint64 AddressSpaceInUse() {
    long long pages = 0;
    // The first number in statm is the total size of the process in pages. If it cannot be read, 0
    // is returned.
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%lld", &pages) != 1) pages = 0;
        std::fclose(f);
    }
    return qint64(pages) * qint64(sysconf(_SC_PAGESIZE));
}

// Runs read under an address-space limit of what is in use now plus headroom bytes.
bool ReadWithHeadroom(const QByteArray& bytes, SharedState& s, qint64 headroom) {
    rlimit saved{};
    if (getrlimit(RLIMIT_AS, &saved) != 0) return false;
    rlimit small = saved;
    // Only the soft limit is lowered; the hard one stays, so the process may raise the limit again
    // without special rights.
    small.rlim_cur = rlim_t(AddressSpaceInUse() + headroom);
    if (setrlimit(RLIMIT_AS, &small) != 0) return false;
    // Allocations beyond the headroom fail during this call alone. The limit is put back before
    // returning, so the checks and messages of the caller run with normal memory.
    const bool read = ReadDataBytes(bytes, s);
    setrlimit(RLIMIT_AS, &saved);
    return read;
}

// Long reals (16 to 19 digits, as other tools write full precision) read to the double the
// text spells, correctly rounded: checked against the standard library's conversion on random
// texts of every length and exponent the fast path takes, and on texts that lie halfway
// between two doubles, where a second rounding would go wrong.
TEST(ReadDataBytes, LongRealsAreCorrectlyRounded) {
    std::mt19937_64 rng(29);
    // 9007199254740993 is 2^53 + 1, halfway between the doubles ending in 992 and 994, and has to
    // go to 992, whose last bit is even. Likewise 4503599627370496.5 is 2^52 + 0.5 and goes down
    // to 2^52, while 4503599627370497.5 goes up to the number ending in 498.
    std::vector<std::string> texts = {"9007199254740993", "9007199254740995", "-9007199254740993",
                                      "4503599627370496.5", "4503599627370497.5", "0.30000000000000004",
                                      "1.7976931348623157E+18", "2.2250738585072014E-27", "9999999999999999999",
                                      "1000000000000000000E+08", "0.1000000000000000055511151231257827"};
    for (int k = 0; k < 32000; ++k) {
        const int digits = 16 + int(rng() % 4);
        std::string m;
        for (int d = 0; d < digits; ++d) m += char('0' + (d == 0 ? 1 + rng() % 9 : rng() % 10));
        const int point = int(rng() % (digits + 1));
        std::string t = rng() % 2 ? "-" : "";
        t += m.substr(0, size_t(std::max(point, 1)));
        if (point > 0 && point < digits) {
            t += '.';
            t += m.substr(size_t(point));
        }
        if (rng() % 2) {
            // The exponent runs from -18 to +18 and is written with two digits, as a cell with
            // three is refused; E, sign and two digits fit the buffer with room to spare.
            const int e = int(rng() % 19);
            char ex[8];
            std::snprintf(ex, sizeof ex, "E%c%02d", rng() % 2 ? '-' : '+', e);
            t += ex;
        }
        texts.push_back(t);
    }
    QByteArray bytes = QByteArray::number(qsizetype(texts.size())) + ",1\r\n\"h\",\"d\"\r\n";
    for (const std::string& t : texts) bytes += QByteArray::fromStdString(t) + "\r\n";
    ScriptedPrompter p;
    SharedState s(p);
    ASSERT_TRUE(ReadDataBytes(bytes, s));
    int checked = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        const Cell& c = s.Table.At(1, int(i) + 1);
        const std::string& t = texts[i];
        std::string plain = t;
        for (char& ch : plain)
            if (ch == 'E') ch = 'e';
        double expected = 0;
        // from_chars rounds to the nearest double, so it can serve as the reference, and the
        // comparison is exact.
        std::from_chars(plain.data(), plain.data() + plain.size(), expected);
        ASSERT_EQ(c.value, expected) << t;
        ++checked;
    }
    EXPECT_EQ(checked, int(texts.size()));
}

// Numbers of every digit count up to 22 with the point in every place, signed or not, with an
// exponent or without, quoted or not, each followed by other fields or ending the file: every
// one keeps its text and reads to the double from_chars gives it.
TEST(ReadDataBytes, NumbersOfEveryLengthAndPointReadExactly) {
    std::mt19937_64 rng(7);
    std::vector<std::string> texts;
    // 22 digit counts give 253 places for the point, and four exponents each make 1012 numbers.
    // Leading zeros can occur, so a text such as 007 has to be kept as it stands.
    for (int digits = 1; digits <= 22; ++digits)
        for (int point = 1; point <= digits; ++point)
            for (const char* exponent : {"", "E+07", "E-3", "E-19"}) {
                std::string t = rng() % 2 ? "-" : "";
                for (int d = 0; d < digits; ++d) {
                    if (d == point) t += '.';
                    t += char('0' + rng() % 10);
                }
                // With point equal to digits no point was written inside the number; about half of
                // these get one at the end, as in 12.
                if (point == digits && rng() % 2) t += '.';
                texts.push_back(t + exponent);
            }
    for (const bool quoted : {false, true}) {
        SCOPED_TRACE(quoted);
        QByteArray bytes = QByteArray::number(qsizetype(texts.size())) + ",2\r\n\"h\",\"d\"\r\n\"h\",\"d\"\r\n";
        const auto field = [&](const std::string& t) { return QByteArray::fromStdString(quoted ? '"' + t + '"' : t); };
        // The number stands in both columns, so it is read once before a comma and once before a
        // line end.
        for (const std::string& t : texts) bytes += field(t) + "," + field(t) + "\n";
        ScriptedPrompter p;
        SharedState s(p);
        ASSERT_TRUE(ReadDataBytes(bytes, s));
        for (size_t i = 0; i < texts.size(); ++i) {
            std::string plain = texts[i];
            std::replace(plain.begin(), plain.end(), 'E', 'e');
            double expected = 0;
            std::from_chars(plain.data(), plain.data() + plain.size(), expected);
            for (int j = 1; j <= 2; ++j) {
                const Cell& c = s.Table.At(j, int(i) + 1);
                ASSERT_EQ(c.kind, Cell::Kind::Text) << texts[i];
                EXPECT_EQ(c.text.toStdString(), texts[i]);
                EXPECT_EQ(c.value, expected) << texts[i];
                EXPECT_EQ(std::signbit(c.value), std::signbit(expected)) << texts[i];
            }
        }
    }
}

// A file of empty cells: rows lines of columns - 1 commas.
QByteArray Commas(int rows, int columns) {
    QByteArray bytes = QByteArray::number(rows) + "," + QByteArray::number(columns) + "\r\n";
    for (int j = 0; j < columns; ++j) bytes += "\"\",\"\"\r\n";
    // n columns need n - 1 commas: for 3 columns the line is two commas, which bound three empty
    // fields.
    QByteArray line(columns - 1, ',');
    line += "\n";
    bytes.reserve(bytes.size() + qsizetype(rows) * line.size());
    for (int i = 0; i < rows; ++i) bytes += line;
    return bytes;
}
} // namespace

// Reading takes the file, the cells present (a few words each) and little else.
TEST(ReadDataBytes, PeakMemoryFollowsTheCells) {
    const int rows = 32767, columns = 200;
    const QByteArray bytes = Commas(rows, columns);
    ScriptedPrompter p;
    SharedState s(p);
    const qint64 cells = qint64(rows) * columns;
    // 32767 * 200 = 6,553,400 cells of 24 bytes take about 157 MB. The headroom is 26 bytes a cell
    // plus 32 MiB, about 204 MB, so a second copy of the cells does not fit. The file's bytes are
    // already in use and not part of it.
    ASSERT_TRUE(ReadWithHeadroom(bytes, s, 26 * cells + 32 * 1024 * 1024)) << p.Transcript().join("|").toStdString();
    EXPECT_EQ(s.Table.RowCount, rows);
    EXPECT_EQ(s.Table.ColumnCount, columns);
    EXPECT_TRUE(s.Table.At(columns, rows).IsMissing());
}

// A table large enough that its store is sized beside the reading: every kind of cell lands in
// its place, those read before the store was there among them, and a refused entry early on is
// asked about and left missing.
TEST(ReadDataBytes, ALargeTableKeepsEveryCellInItsPlace) {
    const int rows = 1400, columns = 200;
    // The text of a cell follows from its row and column, so the check can make it again instead
    // of keeping 280,000 texts.
    const auto text = [](int i, int j) -> std::string {
        char buf[64];
        // The kind changes with each column and starts 2 further on in each row, so the five kinds
        // mix in rows and columns alike.
        switch ((i * 7 + j) % 5) {
        case 0: return std::to_string((i * 31 + j) % 1000) + "." + std::to_string(j % 10);
        // 17 significant digits, enough to tell any two doubles apart.
        case 1: std::snprintf(buf, sizeof buf, "%.16E", (i + 1) * 1.2345678901234567 / (j + 1)); return buf;
        case 2: return "0.10000000000000000555111512312578" + std::to_string(10 + (i + j) % 90); // kept aside
        case 3: return "";
        default: return std::to_string(i - j);
        }
    };
    QByteArray bytes = QByteArray::number(rows) + "," + QByteArray::number(columns) + "\r\n";
    for (int j = 1; j <= columns; ++j) bytes += "\"c" + QByteArray::number(j) + "\",\"[u]\"\r\n";
    for (int i = 1; i <= rows; ++i) {
        for (int j = 1; j <= columns; ++j) {
            if (j > 1) bytes += ',';
            const std::string t = text(i, j);
            // Row 2, column 5 would be a quoted number, as (2 * 7 + 5) % 5 = 4; abc replaces it
            // early in the file, before most cells are read.
            if (i == 2 && j == 5) bytes += "abc";
            else if ((i * 7 + j) % 5 == 4) bytes += "\"" + QByteArray::fromStdString(t) + "\"";
            else bytes += QByteArray::fromStdString(t);
        }
        bytes += "\r\n";
    }
    ScriptedPrompter p;
    p.ExpectMessage("Entry 'abc' is not a readable number.*");
    p.ExpectMessage("Unreadable entry was eliminated. Do you like to continue reading data ?", AnswerYes);
    SharedState s(p);
    ASSERT_TRUE(ReadDataBytes(bytes, s)) << p.Transcript().join("|").toStdString();
    EXPECT_TRUE(p.Done());
    // Counted and checked once, so a broken reader gives one failure and not one for each of
    // 280,000 cells.
    int wrong = 0;
    for (int i = 1; i <= rows; ++i) {
        for (int j = 1; j <= columns; ++j) {
            const Cell& c = s.Table.At(j, i);
            const std::string t = text(i, j);
            // An empty field and the refused entry both come back missing; the rest must keep text
            // and value exactly.
            if ((i == 2 && j == 5) || t.empty()) {
                wrong += !c.IsMissing();
                continue;
            }
            double v = 0;
            std::from_chars(t.data(), t.data() + t.size(), v);
            wrong += c.IsMissing() || c.text.toStdString() != t || c.value != v;
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(s.Table.Header(columns), "c200");
}

// A field of 50 million digits is an entry beyond the range of reals: refused with the usual
// warning, which quotes its start, in a fraction of the memory of copies of it. Next to the
// largest real the digits decide.
TEST(ReadDataBytes, AHugeFieldIsRefusedWithoutCopiesOfIt) {
    const qsizetype n = 50'000'000;
    QByteArray bytes = "1,1\r\n\"h\",\"d\"\r\n";
    bytes.reserve(bytes.size() + n + 2);
    bytes += QByteArray(n, '1');
    bytes += "\r\n";
    ScriptedPrompter p;
    p.ExpectMessage("Entry '" + QString(77, '1') + "...' is not a readable number.*");
    p.ExpectMessage("Unreadable entry was eliminated. Do you like to continue reading data ?", AnswerYes);
    SharedState s(p);
    // The headroom is 150 million bytes. One copy of the field as a QString takes 100 million, at
    // two bytes a character, so two such copies do not fit.
    ASSERT_TRUE(ReadWithHeadroom(bytes, s, 3 * n)) << p.Transcript().join("|").left(300).toStdString();
    EXPECT_TRUE(p.Done());
    EXPECT_TRUE(s.Table.At(1, 1).IsMissing());

    // Both have 309 digits. The first is the largest double to 17 digits; the second lies past the
    // point from which rounding goes to infinity, just above 1.7976931348623158E+308, so it is
    // refused.
    const QString max = "17976931348623157" + QString(292, '0'), beyond = "17976931348623159" + QString(292, '0');
    ScriptedPrompter q;
    q.ExpectMessage("Entry '*");
    q.ExpectMessage("Unreadable entry was eliminated. Do you like to continue reading data ?", AnswerYes);
    SharedState t(q);
    ASSERT_TRUE(ReadDataBytes(("2,1\r\n\"h\",\"d\"\r\n" + max + "\r\n" + beyond + "\r\n").toLatin1(), t));
    EXPECT_EQ(t.Table.At(1, 1).value, std::numeric_limits<double>::max());
    EXPECT_TRUE(t.Table.At(1, 2).IsMissing());
    EXPECT_TRUE(q.Done());
}

// Cells that would not fit in memory are refused with the usual message, the old table kept.
TEST(ReadDataBytes, CellsThatDoNotFitAreRefused) {
    // 32767 * 3000 = 98,301,000 cells would take about 2.4 GB at 24 bytes each, far beyond the 256
    // MiB allowed below. The file itself is complete, so memory is the only ground for the
    // refusal.
    const QByteArray bytes = Commas(32767, 3000);
    ScriptedPrompter p;
    p.ExpectMessage(NotADataFile);
    SharedState s(p);
    s.Table = Previous();
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(ReadWithHeadroom(bytes, s, 256 * 1024 * 1024));
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_TRUE(p.Done());
    EXPECT_EQ(s.InputStatus, "Error");
    EXPECT_EQ(s.Table, Previous());
}

TEST(ReadDataFile, FilesThatCannotBeRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString locked = dir.filePath("locked.dat");
    WriteAll(locked, "1,1\r\n\"x\",\"\"\r\n\"1\"\r\n");
    QFile::setPermissions(locked, QFileDevice::Permissions());
    // A missing file, a folder, an empty path and a device without an end: /dev/zero would deliver
    // bytes forever, so it cannot simply be read to its end.
    QStringList paths = {dir.filePath("missing.dat"), dir.path(), "", "/dev/zero"};
    if (!QFileInfo(locked).isReadable()) paths << locked; // root reads it anyway
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        ScriptedPrompter p;
        p.ExpectMessage(NotADataFile);
        SharedState s(p);
        s.Table.FilePath = path;
        EXPECT_FALSE(ReadDataFile(s));
        EXPECT_TRUE(p.Done());
        EXPECT_EQ(s.InputStatus, "Error");
    }
    if (QFileInfo(locked).isReadable())
        GTEST_LOG_(INFO) << "file without read rights still readable (root): not checked";
}

TEST(OpenDataFile, RefusedFileIsNotKept) {
    QTemporaryDir dir;
    const QString good = dir.filePath("good.dat");
    const QString bad = dir.filePath("bad.dat");
    WriteAll(good, "1,1\r\n\"x\",\"\"\r\n\"1\"\r\n");
    // This file announces 5 rows and holds no cell, so it is refused although its counts and
    // header look right.
    WriteAll(bad, "5,1\r\n\"y\",\"\"\r\n");
    ScriptedPrompter p;
    p.ExpectMessage(NotADataFile);
    SharedState s(p);
    // Set beforehand to see that opening a good file clears both marks; further down they are set
    // again to see that a refused file leaves them.
    s.Table.RoundingOn = true;
    s.Table.Modified = true;
    ASSERT_TRUE(OpenDataFile(s, good));
    EXPECT_EQ(s.Table.FilePath, good);
    EXPECT_FALSE(s.Table.RoundingOn);
    EXPECT_FALSE(s.Table.Modified);

    s.Table.RoundingOn = true;
    s.Table.Modified = true;
    const DataTable before = s.Table;
    EXPECT_FALSE(OpenDataFile(s, bad));
    EXPECT_TRUE(p.Done());
    // OpenDataFile ends with an empty status, although a refused ReadDataFile leaves Error.
    EXPECT_EQ(s.InputStatus, "");
    EXPECT_EQ(s.Table, before); // the path and the table of the last good read

    // A Save after the refused open writes the good file, not the refused one.
    s.Table.At(1, 1) = Cell::FromText("2");
    ASSERT_TRUE(WriteDataFile(s));
    EXPECT_EQ(ReadAll(bad), "5,1\r\n\"y\",\"\"\r\n");
    EXPECT_EQ(ReadAll(good), "1,1\r\n\"x\",\"\"\r\n\"2\"\r\n");

    EXPECT_FALSE(OpenDataFile(s, "")); // a cancelled dialog: nothing happens
    EXPECT_EQ(s.Table.FilePath, good);
}

TEST(DataFileBytes, FormatLineByLine) {
    DataTable t;
    t.Resize(2, 2);
    t.Header(1) = "Row 1";
    t.Header(2) = "Row 2";
    t.Dimension(1) = "[~]";
    t.Dimension(2) = "[~]";
    t.At(1, 1) = Cell::FromText("1.5");
    t.At(1, 2) = Cell::FromText("2");
    t.At(2, 2) = Cell::FromReal(0.25);
    // A text is quoted, a real is not, and the missing cell becomes a quoted blank. A column takes
    // a line of its own for header and dimension, while the cells of a row share a line.
    EXPECT_EQ(DataFileBytes(t), "2,2\r\n\"Row 1\",\"[~]\"\r\n\"Row 2\",\"[~]\"\r\n\"1.5\",\" \"\r\n\"2\",0.25\r\n");

    // No rows: line 1 and the header lines.
    DataTable empty;
    empty.Resize(0, 2);
    empty.Header(1) = "a";
    EXPECT_EQ(DataFileBytes(empty), "0,2\r\n\"a\",\"\"\r\n\"\",\"\"\r\n");

    // A double quote becomes two single quotes.
    DataTable quoted;
    quoted.Resize(1, 1);
    quoted.Header(1) = "5\" pipe";
    quoted.Dimension(1) = "[\"]";
    quoted.At(1, 1) = Cell::FromText("\"1\"");
    // The change is one way: reading keeps the two single quotes, as the round trip below shows.
    EXPECT_EQ(DataFileBytes(quoted), "1,1\r\n\"5'' pipe\",\"['']\"\r\n\"''1''\"\r\n");
}

TEST(DataFileBytes, RealsInTheGeneralForm) {
    // Up to 15 significant digits are written. Exponents are used from 1E+15 upward and below
    // 0.0001, and three exponent digits are avoided, because reading refuses them.
    // 9.999999999999999e99 rounds to 1E+100 at 15 digits, so the choice has to follow the rounded
    // value: it is written as 1 and 100 zeros.
    const struct {
        double value;
        QByteArray field;
    } cases[] = {
        {0.25, "0.25"},
        {-0.1, "-0.1"},
        {100, "100"},
        {1.5e-6, "1.5E-06"},
        {1e-5, "1E-05"},
        {0.0001, "0.0001"},
        {1.0 / 3.0, "0.333333333333333"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {9.87654321e99, "9.87654321E+99"},
        {1e-99, "1E-99"},
        {0, "0"},
        // Outside the two-digit exponent range: plain digits that read back.
        {1e-100, "0." + QByteArray(99, '0') + "1"},
        {-2.5e150, "-25" + QByteArray(149, '0')},
        {9.999999999999999e99, "1" + QByteArray(100, '0')},
        // No number at all: an empty cell.
        {std::numeric_limits<double>::quiet_NaN(), "\" \""},
        {std::numeric_limits<double>::infinity(), "\" \""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        DataTable t;
        t.Resize(1, 1);
        t.At(1, 1) = Cell::FromReal(c.value);
        EXPECT_EQ(DataFileBytes(t), "1,1\r\n\"\",\"\"\r\n" + c.field + "\r\n");
    }
}

TEST(DataFileBytes, EncodingFollowsTheTexts) {
    DataTable t;
    t.Resize(1, 1);
    t.At(1, 1) = Cell::FromText("1");
    t.Header(1) = QString::fromUtf8("\u20AC \u00B5g");
    // The euro sign is byte 80 and the micro sign B5, one byte each; as soon as one text cannot be
    // held so, the whole file turns to UTF-8, as the next lines show.
    EXPECT_EQ(DataFileBytes(t), "1,1\r\n\"\x80 \xB5g\",\"\"\r\n\"1\"\r\n"); // Windows-1252
    t.Header(1) = QString::fromUtf8("\u00B5g \u03B1");                      // alpha is not in it
    EXPECT_EQ(DataFileBytes(t), "1,1\r\n\"\xC2\xB5g \xCE\xB1\",\"\"\r\n\"1\"\r\n");
    // Windows-1252 bytes that would pass for UTF-8 on reading are written as UTF-8.
    t.Header(1) = QString::fromUtf8("\u00C3\u00A9");
    const QByteArray bytes = DataFileBytes(t);
    // Written as Windows-1252 the header would be C3 A9, which reads back as a single e with
    // acute. Four bytes in UTF-8 keep the two characters apart.
    EXPECT_EQ(bytes, "1,1\r\n\"\xC3\x83\xC2\xA9\",\"\"\r\n\"1\"\r\n");
    ScriptedPrompter p;
    SharedState s(p);
    ASSERT_TRUE(ReadDataBytes(bytes, s));
    EXPECT_EQ(s.Table.Header(1), t.Header(1));
}

// What is written reads back: counts, headers, dimensions and values.
TEST(WriteDataFile, RoundTrip) {
    QTemporaryDir dir;
    ScriptedPrompter p;
    SharedState s(p);
    DataTable& t = s.Table;
    t.Resize(3, 4);
    const QStringList headers = {"Conc, total", "5\" pipe", QString::fromUtf8("\u00C3\u00A9 \u20AC"), ""};
    const QStringList dimensions = {"[mg/l]", "[\u00B5g]", "[,]", "  "};
    for (int j = 1; j <= 4; ++j) {
        t.Header(j) = headers[j - 1];
        t.Dimension(j) = dimensions[j - 1];
    }
    // These include the smallest and largest magnitudes, exponents of three digits and a negative
    // zero. Rounded to 15 digits the largest double would be 1.79769313486232E+308, which is
    // beyond the range, so it needs another spelling to be read back.
    const double reals[] = {1.0 / 3.0,
                            -1.5e-6,
                            1e-100,
                            -2.5e150,
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::denorm_min(),
                            6.02214076e23,
                            -0.0};
    int k = 0;
    for (int i = 1; i <= 3; ++i) {
        t.At(1, i) = Cell::FromText(QString("1.5E-0%1").arg(i));
        // Columns 2 to 4 of three rows have 9 places for 8 reals; the last one, column 4 of row 3,
        // is set missing below.
        for (int j = 2; j <= 4 && k < 8; ++j) t.At(j, i) = Cell::FromReal(reals[k++]);
    }
    t.At(4, 3) = Cell::Missing();
    t.FilePath = dir.filePath("round.dat");
    t.Modified = true;
    // t refers to s.Table, which is replaced before reading back, so the values to compare with
    // are copied first.
    const DataTable written = t;
    ASSERT_TRUE(WriteDataFile(s));
    EXPECT_FALSE(t.Modified);
    EXPECT_EQ(s.ExitStatus, "Saved");

    s.Table = DataTable();
    s.Table.FilePath = written.FilePath;
    ASSERT_TRUE(ReadDataFile(s));
    EXPECT_TRUE(p.Transcript().isEmpty()) << p.Transcript().join("\n").toStdString();
    EXPECT_EQ(s.Table.RowCount, 3);
    EXPECT_EQ(s.Table.ColumnCount, 4);
    QStringList expectedHeaders = headers;
    expectedHeaders[1] = "5'' pipe";
    EXPECT_EQ(s.Table.Headers, expectedHeaders);
    EXPECT_EQ(s.Table.Dimensions, dimensions);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) {
            SCOPED_TRACE(testing::Message() << "cell " << j << "," << i);
            const Cell& before = written.At(j, i);
            const Cell& after = s.Table.At(j, i);
            if (before.IsMissing()) {
                EXPECT_TRUE(after.IsMissing());
            } else if (before.kind == Cell::Kind::Text) {
                EXPECT_EQ(after, before);
            } else {
                ASSERT_EQ(after.kind, Cell::Kind::Text);
                const double v = NumericValue(after);
                // 15 digits leave a relative error of at most 5E-15, within the 1E-14 allowed. For
                // zero and the smallest double the tolerance itself is 0, so these must come back
                // exactly.
                EXPECT_NEAR(v, before.value, std::fabs(before.value) * 1e-14) << after.text.toStdString();
                EXPECT_EQ(std::signbit(v), std::signbit(before.value));
            }
        }
}

TEST(WriteDataFile, RefusesWithoutNameOrFittingCounts) {
    QTemporaryDir dir;
    // The name "unnamed file" is treated like an empty one, so a table under that name is not
    // written.
    for (const QString& name : {QString(""), QString("unnamed file")}) {
        ScriptedPrompter p;
        p.ExpectMessage(NoFileName);
        SharedState s(p);
        s.Table.Resize(1, 1);
        s.Table.FilePath = name;
        s.Table.Modified = true;
        EXPECT_FALSE(WriteDataFile(s));
        EXPECT_TRUE(p.Done());
        EXPECT_EQ(p.LastFlags(), Exclamation);
        EXPECT_TRUE(s.Table.Modified);
        EXPECT_EQ(s.ExitStatus, "");
    }
    // Zero and 32768 are refused on either side, which matches the range that reading accepts, so
    // a file with unreadable counts is not written.
    const struct {
        int rows, columns;
        const char* message;
    } cases[] = {
        {3, 0, "The table has no columns and cannot be saved as a data file."},
        {0, 2, "The table has no rows and cannot be saved as a data file."},
        {32768, 1, "A data file holds at most 32767 rows and 32767 columns. The table was not saved."},
        {1, 32768, "A data file holds at most 32767 rows and 32767 columns. The table was not saved."},
    };
    for (const auto& c : cases) {
        ScriptedPrompter p;
        p.ExpectMessage(c.message);
        SharedState s(p);
        s.Table.RowCount = c.rows; // the counts alone decide
        s.Table.ColumnCount = c.columns;
        s.Table.FilePath = dir.filePath("big.dat");
        s.Table.Modified = true;
        EXPECT_FALSE(WriteDataFile(s));
        EXPECT_TRUE(p.Done());
        EXPECT_TRUE(s.Table.Modified);
        EXPECT_FALSE(QFile::exists(s.Table.FilePath));
    }
}

namespace {
// A table with an old file of its own on disk, for the failed writes.
struct OldFile {
    QTemporaryDir dir;
    QString path = dir.filePath("old.dat");
    QByteArray oldBytes = "1,1\r\n\"old\",\"\"\r\n\"1\"\r\n";
    OldFile() { WriteAll(path, oldBytes); }
    void Fill(SharedState& s) {
        s.Table.Resize(200, 3);
        for (int i = 1; i <= 200; ++i)
            for (int j = 1; j <= 3; ++j) s.Table.At(j, i) = Cell::FromReal(i * 1000.5 + j);
        s.Table.FilePath = path;
        s.Table.Modified = true;
        // A successful write sets Saved, so this mark shows whether the status was touched.
        s.ExitStatus = "Exit";
    }
    void ExpectUnchanged(const SharedState& s) const {
        EXPECT_EQ(ReadAll(path), oldBytes);
        // Hidden files are listed too, so a temporary file left beside the old one would be
        // noticed.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"old.dat"}));
        EXPECT_TRUE(s.Table.Modified);
        EXPECT_EQ(s.ExitStatus, "Exit");
        EXPECT_EQ(s.Table.FilePath, path);
    }
};
} // namespace

TEST(WriteDataFile, FailedWriteIsReportedAndChangesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath("no such folder/new.dat");
    ScriptedPrompter p;
    p.ExpectMessage("The file " + path + " could not be written.*");
    SharedState s(p);
    s.Table.Resize(1, 1);
    s.Table.FilePath = path;
    s.Table.Modified = true;
    s.ExitStatus = "Exit";
    EXPECT_FALSE(WriteDataFile(s));
    EXPECT_TRUE(p.Done());
    EXPECT_EQ(p.LastFlags(), Exclamation);
    EXPECT_TRUE(s.Table.Modified);
    EXPECT_EQ(s.ExitStatus, "Exit");
    EXPECT_FALSE(QFileInfo::exists(path));
}

// A write that breaks off half way (as on a full disk) leaves the old file as it was.
TEST(WriteDataFile, WriteBreakingOffKeepsTheOldFile) {
    OldFile old;
    ScriptedPrompter p;
    p.ExpectMessage("The file " + old.path + " could not be written.*");
    SharedState s(p);
    old.Fill(s);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Only the soft limit is lowered, so it can be raised again below. 100 bytes let the write
    // begin and then break off.
    small.rlim_cur = 100;
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with EFBIG, the reason looked for at the end.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = WriteDataFile(s);
    // Limit and signal handler are put back before the checks, whose output may itself go to a
    // file over 100 bytes.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(written);
    EXPECT_TRUE(p.Done());
    old.ExpectUnchanged(s);
    // The system's reason, not "Unknown error".
    ASSERT_FALSE(p.Transcript().isEmpty());
    EXPECT_TRUE(p.Transcript().last().contains(QString::fromLocal8Bit(std::strerror(EFBIG))))
        << p.Transcript().last().toStdString();
}

TEST(WriteDataFile, ReadOnlyTargetKeepsTheOldFile) {
    OldFile old;
    QFile::setPermissions(old.path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (QFileInfo(old.path).isWritable()) GTEST_SKIP() << "read-only file still writable (root)";
    ScriptedPrompter p;
    p.ExpectMessage("The file " + old.path + " could not be written.*");
    SharedState s(p);
    old.Fill(s);
    // The folder still allows new files, so replacing the old one by renaming would work; the
    // writer has to respect the rights of the file itself.
    EXPECT_FALSE(WriteDataFile(s));
    EXPECT_TRUE(p.Done());
    old.ExpectUnchanged(s);
}

// A pipe or device in the target's place is refused, not replaced by a regular file.
TEST(WriteDataFile, RefusesATargetThatIsNoRegularFile) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.dat");
    // Opening a pipe for writing normally waits for a reader, and there is none here, so a writer
    // that just opened the path could hang.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {fifo, dir.path()}) {
        ScriptedPrompter p;
        p.ExpectMessage("The file " + path +
                        " could not be written.\nIt is not a regular file.\nThe data were not saved.");
        SharedState s(p);
        s.Table.Resize(1, 1);
        s.Table.FilePath = path;
        s.Table.Modified = true;
        EXPECT_FALSE(WriteDataFile(s));
        EXPECT_TRUE(p.Done());
        EXPECT_TRUE(s.Table.Modified);
    }
    // Still there and still no regular file: the pipe was not replaced.
    EXPECT_FALSE(QFileInfo(fifo).isFile());
    EXPECT_TRUE(QFileInfo(fifo).exists());
}

TEST(SaveDataFileAs, CancelledThenYesWritesNothing) {
    QTemporaryDir dir;
    ScriptedPrompter p;
    // An empty name is a cancelled dialog, and yes then leaves without saving. The last message
    // belongs to the later Save, not to SaveDataFileAs.
    p.ExpectSaveFile("").ExpectMessage(ExitWithoutSaving, AnswerYes).ExpectMessage(NoFileName);
    SharedState s(p);
    s.Table.Resize(1, 1);
    s.Table.FilePath = dir.filePath("kept.dat");
    s.Table.Modified = true;
    EXPECT_FALSE(SaveDataFileAs(s));
    EXPECT_EQ(p.LastFlags(), Question | YesNo | DefaultButton2);
    EXPECT_EQ(s.MessageAnswer, AnswerYes);
    // The old name is cleared as well, so a later Save cannot write to kept.dat without asking.
    EXPECT_EQ(s.Table.FilePath, "");
    EXPECT_TRUE(s.Table.Modified);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    // The following Save refuses the nameless table.
    EXPECT_FALSE(WriteDataFile(s));
    EXPECT_TRUE(p.Done());
    EXPECT_TRUE(s.Table.Modified);
}

TEST(SaveDataFileAs, NoAsksAgainThenWrites) {
    QTemporaryDir dir;
    const QString path = dir.filePath("named.dat");
    ScriptedPrompter p;
    // No leads back to the file dialog, and the name given there is written at once.
    p.ExpectSaveFile("").ExpectMessage(ExitWithoutSaving, AnswerNo).ExpectSaveFile(path);
    SharedState s(p);
    s.Table.Resize(1, 1);
    s.Table.At(1, 1) = Cell::FromText("4");
    s.Table.Modified = true;
    EXPECT_TRUE(SaveDataFileAs(s));
    EXPECT_TRUE(p.Done());
    EXPECT_EQ(s.Table.FilePath, path);
    EXPECT_FALSE(s.Table.Modified);
    EXPECT_EQ(s.ExitStatus, "Saved");
    EXPECT_EQ(ReadAll(path), "1,1\r\n\"\",\"\"\r\n\"4\"\r\n");
}

// A write that fails inside Save as is reported, not dropped in silence.
TEST(SaveDataFileAs, FailedWriteIsReported) {
    QTemporaryDir dir;
    const QString path = dir.filePath("gone/x.dat");
    ScriptedPrompter p;
    // The folder named gone does not exist, so choosing the name succeeds and writing fails.
    p.ExpectSaveFile(path).ExpectMessage("The file " + path + " could not be written.*");
    SharedState s(p);
    s.Table.Resize(1, 1);
    s.Table.Modified = true;
    EXPECT_FALSE(SaveDataFileAs(s));
    EXPECT_TRUE(p.Done());
    EXPECT_EQ(s.Table.FilePath, path); // the new name stays
    EXPECT_TRUE(s.Table.Modified);
}
