/*
 * Checks the platform layer against a live Qt application: twips and pixels, font mapping and
 * symbol codes, starting programs from a folder, file filter strings and the modal prompts. The
 * tests need a running QApplication with a screen, and the font tests need the named faces
 * installed, because expected values come partly from what Qt and fontconfig report. The process
 * tests write small shell scripts into a temporary folder and recognise a start by the file the
 * script leaves. The prompter calls block until their dialog closes, so each is preceded by
 * OnNextModal, whose timer works the dialog from within the dialog's own event loop and hands its
 * findings back through captured locals.
 */
#include "Fonts.h"
#include "Process.h"
#include "QtPrompter.h"
#include "Twips.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <fontconfig/fontconfig.h>
#include <functional>
#include <set>
#include <string>
#include <gtest/gtest.h>

// The message box type whose buttons and icons the Qt prompter maps.
using MessageBoxType = QMessageBox;

using namespace qv;

// ---- twips ------------------------------------------------------------------------------------

TEST(Twips, FollowTheScreensLogicalDpi) {
    // An inch has 1440 twips, so the expected factor is derived from the screen's own resolution
    // and the test holds at other dpi settings too.
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    ASSERT_GT(dpi, 0);
    EXPECT_EQ(TwipsPerPixelX(), qRound(1440 / dpi));
    EXPECT_EQ(TwipsPerPixelY(), qRound(1440 / QGuiApplication::primaryScreen()->logicalDotsPerInchY()));
    // At 96 dpi the factor is exactly 1440 / 96 = 15, so fixed numbers can be checked: 1508 / 15 =
    // 100.53 gives 101, where truncation would give 100.
    if (dpi == 96) {
        EXPECT_EQ(TwipsPerPixelX(), 15);
        EXPECT_EQ(TwipsToPixelsX(1500), 100);
        EXPECT_EQ(TwipsToPixelsY(1508), 101); // rounded to the nearest pixel
        EXPECT_DOUBLE_EQ(PixelsToTwipsX(100), 1500);
    }
    // The screen size is whole pixels times the already rounded factor, not a fresh division by
    // the dpi: 1920 pixels at 15 give 28800 twips.
    EXPECT_EQ(ScreenWidthTwips(), QGuiApplication::primaryScreen()->geometry().width() * TwipsPerPixelX());
    EXPECT_EQ(ScreenHeightTwips(), QGuiApplication::primaryScreen()->geometry().height() * TwipsPerPixelY());
}

// ---- fonts ------------------------------------------------------------------------------------

TEST(Fonts, SystemNamesMapToInstalledFaces) {
    struct Case {
        const char* name;
        const char* family;
    };
    // The two spellings of Arial show that case does not matter for the lookup. Symbol goes to an
    // ordinary Unicode face, so its text has to pass through SymbolToUnicode before it is drawn.
    const Case cases[] = {
        {"Arial", "Liberation Sans"},       {"arial", "Liberation Sans"},
        {"Courier New", "Liberation Mono"}, {"Arial Narrow", "Liberation Sans Narrow"},
        {"Lucida Handwriting", "Z003"},     {"Bookman Old Style", "URW Bookman"},
        {"Symbol", "DejaVu Serif"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MapFontFamily(c.name), c.family);
        // The face is really there: what Qt draws with is the mapped family (foundry aside).
        const QFontInfo info(ToQFont(FontSpec{c.name, 10, false, false}));
        EXPECT_TRUE(info.family().startsWith(c.family)) << info.family().toStdString();
    }
    // A name without a mapping comes back unchanged, which leaves any substitution to Qt.
    EXPECT_EQ(MapFontFamily("Some Other Face"), "Some Other Face");
}

// Character columns are as wide as the original faces' declared averages (in 2048ths of the
// em): the installed faces have the originals' widths but declare other averages.
TEST(Fonts, CharacterColumnsHaveTheOriginalFacesAverageWidth) {
    struct Case {
        FontSpec font;
        double average;
    };
    const Case cases[] = {{{"Arial", 9, false, false}, 904},
                          {{"Arial", 9, true, false}, 983},
                          {{"Courier New", 9, false, false}, 1229},
                          {{"Times New Roman", 12, false, false}, 821}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font.Name.toStdString() + (c.font.Bold ? " bold" : ""));
        QFont f = ToQFont(c.font);
        // Replaces the point size from the table. With 2048 pixels to the em, one pixel is one
        // 2048th, so the measured average compares directly with the declared one; the tolerance
        // of 4 is about 0.2 % of the em.
        f.setPixelSize(2048);
        EXPECT_NEAR(AverageCharWidth(QFontMetricsF(f)), c.average, 4);
    }
}

// The base fonts come as OpenType and as Type 1 copies of the same faces; only the outline copy
// stays, so the script and Bookman faces load from it (and every face is still there once).
TEST(Fonts, Type1CopiesOfOutlineFacesAreLeftOut) {
    // How many copies the first call drops depends on the installed fonts and on whether it
    // already ran in this process, so its result is not checked. The second call must find nothing
    // left to drop.
    LeaveOutType1Twins();
    EXPECT_EQ(LeaveOutType1Twins(), 0);
    // The string that fontconfig hands out belongs to the pattern, so it is copied. A property the
    // face lacks becomes an empty string, and index 0 takes the first value where a face lists
    // several.
    const auto text = [](FcPattern* face, const char* object) {
        FcChar8* value = nullptr;
        return FcPatternGetString(face, object, 0, &value) == FcResultMatch
                   ? std::string(reinterpret_cast<const char*>(value))
                   : std::string();
    };
    // A null configuration means the current one. The set belongs to fontconfig and must not be
    // freed here.
    const FcFontSet* faces = FcConfigGetFonts(nullptr, FcSetSystem);
    ASSERT_NE(faces, nullptr);
    std::set<std::string> outlines, type1;
    for (int i = 0; i < faces->nfont; ++i) {
        // Family and style together identify a face across formats, as in "Z003/Medium Italic".
        // Any format other than "Type 1" counts as an outline copy.
        const std::string key = text(faces->fonts[i], FC_FAMILY) + "/" + text(faces->fonts[i], FC_STYLE);
        (text(faces->fonts[i], FC_FONTFORMAT) == "Type 1" ? type1 : outlines).insert(key);
    }
    // A Type 1 face with no outline counterpart may stay; only a face present in both formats
    // fails.
    for (const std::string& face : type1) EXPECT_FALSE(outlines.contains(face)) << face;
    EXPECT_TRUE(outlines.contains("Z003/Medium Italic"));
    EXPECT_TRUE(outlines.contains("URW Bookman/Demi Italic"));
}

// The quarter points are exact in binary, so a size rounded to whole points anywhere on the way
// would show up here.
TEST(Fonts, SizeAndStyleCarryOver) {
    const QFont f = ToQFont(FontSpec{"Arial", 8.25, true, true});
    EXPECT_DOUBLE_EQ(f.pointSizeF(), 8.25);
    EXPECT_TRUE(f.bold());
    EXPECT_TRUE(f.italic());
    EXPECT_FALSE(ToQFont(FontSpec{"Courier New", 27.75, false, false}).bold());
    EXPECT_DOUBLE_EQ(ToQFont(FontSpec{"Courier New", 27.75, false, false}).pointSizeF(), 27.75);
    // Bigger sizes measure bigger.
    EXPECT_GT(QFontMetrics(ToQFont({"Arial", 20})).height(), QFontMetrics(ToQFont({"Arial", 8})).height());
}

// The letters follow the Symbol font's layout, not the order of the Greek alphabet: 'c' is chi
// while 'g' is gamma, and 'q' is theta. Each code yields exactly one character, so converted text
// keeps its length.
TEST(Fonts, SymbolCodesBecomeTheirUnicodeCharacters) {
    struct Case {
        int code;
        char16_t unicode;
    };
    // Digits, the blank, round brackets and plus stand for themselves, but the hyphen becomes the
    // minus sign U+2212. A private-use address is 0xF000 plus the code: 0xF061 leaves 0x61, which
    // is 'a' and so alpha, and 0xF0E6 leaves 230, the top of a left round bracket.
    const Case cases[] = {
        {'a', u'\u03B1'},
        {'b', u'\u03B2'},
        {'c', u'\u03C7'},
        {'d', u'\u03B4'},
        {'e', u'\u03B5'},
        {'g', u'\u03B3'},
        {'l', u'\u03BB'},
        {'m', u'\u03BC'},
        {'n', u'\u03BD'},
        {'p', u'\u03C0'},
        {'q', u'\u03B8'},
        {'r', u'\u03C1'},
        {'s', u'\u03C3'},
        {'t', u'\u03C4'},
        {'w', u'\u03C9'},
        {'x', u'\u03BE'},
        {'y', u'\u03C8'},
        {'z', u'\u03B6'},
        {'A', u'\u0391'},
        {'D', u'\u0394'},
        {'F', u'\u03A6'},
        {'G', u'\u0393'},
        {'P', u'\u03A0'},
        {'S', u'\u03A3'},
        {'W', u'\u03A9'},
        {'Q', u'\u0398'},
        {'Y', u'\u03A8'},
        {'Z', u'\u0396'},
        {'1', u'1'},
        {' ', u' '},
        {'(', u'('},
        {'+', u'+'},
        {'-', u'\u2212'},
        {0xB0, u'\u00B0'},
        {0xB1, u'\u00B1'},
        {0xB4, u'\u00D7'},
        {0xB7, u'\u2022'},
        {0xD7, u'\u22C5'},
        {0xA3, u'\u2264'},
        {0xB3, u'\u2265'},
        {0xB9, u'\u2260'},
        {0xBB, u'\u2248'},
        {0xD6, u'\u221A'},
        {0xE5, u'\u2211'},
        {0xF2, u'\u222B'},
        // The pieces of large brackets.
        {230, u'\u239B'},
        {231, u'\u239C'},
        {232, u'\u239D'},
        {233, u'\u23A1'},
        {234, u'\u23A2'},
        {235, u'\u23A3'},
        {236, u'\u23A7'},
        {237, u'\u23A8'},
        {238, u'\u23A9'},
        {239, u'\u23AA'},
        {246, u'\u239E'},
        {247, u'\u239F'},
        {248, u'\u23A0'},
        {249, u'\u23A4'},
        {250, u'\u23A5'},
        {251, u'\u23A6'},
        {252, u'\u23AB'},
        {253, u'\u23AC'},
        {254, u'\u23AD'},
        // The private-use addresses of the same font.
        {0xF061, u'\u03B1'},
        {0xF0E6, u'\u239B'},
        // Outside the font's code page nothing changes.
        {0x3B1, u'\u03B1'},
        {0x20AC, u'\u20AC'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SymbolToUnicode(QChar(char16_t(c.code))).unicode(), c.unicode) << "code " << c.code;
    // The string overload converts character by character, and characters such as '+' and '=' pass
    // through between the letters.
    EXPECT_EQ(SymbolToUnicode(QString("a+b=s")), QString::fromUtf8("α+β=σ"));
}

// A correct code mapping is of use only if the face chosen for Symbol has the glyphs, so this ties
// MapFontFamily and SymbolToUnicode together.
TEST(Fonts, SymbolFaceShowsEveryMappedCharacter) {
    const QFontMetrics fm(ToQFont(FontSpec{"Symbol", 12, false, false}));
    for (int code : {int('a'), int('b'), int('s'), int('m'), int('S'), int('W'), 0xB1, 0xB7, 0xD7})
        EXPECT_TRUE(fm.inFont(SymbolToUnicode(QChar(char16_t(code))))) << "code " << code;
    for (int code = 230; code <= 254; ++code) {
        // The bracket pieces occupy 230 to 239 on the left side and 246 to 254 on the right. The
        // codes between them are no bracket pieces; 242, for one, is the integral sign in the
        // table above.
        if (code == 240 || code == 241 || code == 242 || code == 243 || code == 244 || code == 245) continue;
        EXPECT_TRUE(fm.inFont(SymbolToUnicode(QChar(char16_t(code))))) << "code " << code;
    }
}

// ---- process start --------------------------------------------------------------------------------

namespace {

// Creates a shell script and returns its path, or an empty string if the file cannot be opened.
// The file is closed before it is used because Linux refuses to execute a file that is still open
// for writing.
QString WriteScript(const QString& path, const QByteArray& body, bool executable) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write("#!/bin/sh\n" + body);
    f.close();
    // Setting permissions replaces all the bits, so without the flag the file exists and can be
    // read but not executed, which is the case the failure tests need.
    QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner;
    if (executable) p |= QFile::ExeOwner;
    f.setPermissions(p);
    return path;
}

// A started program runs alongside the test, so its mark may appear some time after StartProgram
// returns. Polling every 20 ms ends as soon as the file exists; the full ten seconds pass only on
// failure.
bool WaitForFile(const QString& path) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000) {
        if (QFileInfo::exists(path)) return true;
        QThread::msleep(20);
    }
    return false;
}

} // namespace

// The path that was tried is reported on failure too, both for a file that is missing and for one
// that exists without execute permission, so a caller can name it in a message.
TEST(Process, MissingOrNotExecutableFilesAreReported) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString tried;
    EXPECT_FALSE(StartProgram(dir.path(), "nothere", &tried));
    EXPECT_EQ(tried, dir.filePath("nothere"));
    WriteScript(dir.filePath("plain"), "exit 0\n", false);
    EXPECT_FALSE(StartProgram(dir.path(), "plain", &tried));
    EXPECT_EQ(tried, dir.filePath("plain"));
    EXPECT_FALSE(StartProgram(dir.path(), "", &tried));
}

// The script touches a relative name, so the mark lands in whatever folder the process runs in.
// Finding it in the temporary folder proves the working folder as well as the start.
TEST(Process, StartsTheProgramInItsFolderWithoutAShell) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The script leaves a mark in its working folder, which must be the program's folder.
    WriteScript(dir.filePath("marker"), "touch started\n", true);
    QString tried;
    EXPECT_TRUE(StartProgram(dir.path(), "marker", &tried));
    EXPECT_EQ(tried, dir.filePath("marker"));
    EXPECT_TRUE(WaitForFile(dir.filePath("started")));
}

TEST(Process, LauncherNamesFindTheLowerCaseExecutable) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    WriteScript(dir.filePath("duomean"), "touch duomean-ran\n", true);
    QString tried;
    // The ending ".exe" is dropped and the name lower-cased, so "Duomean.exe" finds "duomean"; the
    // reported path is that of the file found, not of the name given.
    EXPECT_TRUE(StartProgram(dir.path(), "Duomean.exe", &tried));
    EXPECT_EQ(tried, dir.filePath("duomean"));
    EXPECT_TRUE(WaitForFile(dir.filePath("duomean-ran")));
    // A name with a blank and a quote reaches no shell.
    WriteScript(dir.filePath("it's here"), "touch quoted-ran\n", true);
    EXPECT_TRUE(StartProgram(dir.path(), "it's here"));
    EXPECT_TRUE(WaitForFile(dir.filePath("quoted-ran")));
}

TEST(Process, OnlyAPlainFileNameInTheFolderIsStarted) {
    // Executables outside the folder, reachable by a path: none of them may start.
    QTemporaryDir outer;
    ASSERT_TRUE(outer.isValid());
    ASSERT_TRUE(QDir(outer.path()).mkdir("bin"));
    const QString folder = QDir(outer.path()).filePath("bin");
    WriteScript(outer.filePath("outside"), "touch outside-ran\n", true);
    ASSERT_TRUE(QDir(folder).mkdir("sub"));
    WriteScript(QDir(folder).filePath("sub/inner"), "touch inner-ran\n", true);
    // Covers an absolute path, the parent and current folder, subfolders with either slash, and a
    // name of blanks only. A backslash is an ordinary file name character on Unix, yet it is
    // refused like a slash.
    const QString names[] = {outer.filePath("outside"),
                             "../outside",
                             "..",
                             ".",
                             "sub/inner",
                             "sub\\inner",
                             "./sub/inner",
                             "/bin/true",
                             "   "};
    // The three functions must agree: a name that is not plain is neither started nor reported as
    // present, even where the path leads to an existing executable.
    for (const QString& name : names) {
        EXPECT_FALSE(IsPlainProgramName(name)) << name.toStdString();
        EXPECT_FALSE(StartProgram(folder, name)) << name.toStdString();
        EXPECT_FALSE(ProgramPresent(folder, name)) << name.toStdString();
    }
    // A script started by mistake would need a moment to leave its mark, so checking for absence
    // at once could pass wrongly. For the inner script both the subfolder and the program folder
    // are searched, as either could be its working folder.
    QThread::msleep(200);
    EXPECT_FALSE(QFileInfo::exists(outer.filePath("outside-ran")));
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath("sub/inner-ran")));
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath("inner-ran")));
    // Present is not the same as startable.
    WriteScript(QDir(folder).filePath("plain"), "exit 0\n", false);
    // ProgramPresent asks only whether the file exists, under the same name rules as StartProgram,
    // which needs execute permission as well. "Plain.exe" therefore counts as present but does not
    // start.
    EXPECT_TRUE(IsPlainProgramName("Plain.exe"));
    EXPECT_TRUE(ProgramPresent(folder, "Plain.exe"));
    EXPECT_FALSE(StartProgram(folder, "Plain.exe"));
    EXPECT_FALSE(ProgramPresent(folder, "nothere"));
}

// The folder comes from the executable's own path, so it does not depend on the directory the
// tests are run from.
TEST(Process, ProgramFolderIsTheExecutablesFolder) {
    const QString folder = ProgramFolder();
    EXPECT_FALSE(folder.isEmpty());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(folder, QFileInfo(QCoreApplication::applicationFilePath()).absolutePath());
}

// ---- dialogs --------------------------------------------------------------------------------------

TEST(FileFilter, ClassicFiltersBecomeQtFilters) {
    struct Case {
        const char* classic;
        const char* qt;
    };
    // A classic filter alternates label and patterns between bars. "Text|*.txt;*.csv" has no
    // brackets in its label, so the patterns are appended with blanks for semicolons; a label that
    // already shows them is not given a second pair. An empty label is replaced by the pattern,
    // and "*.*" becomes "*" because Qt would otherwise match only names with a dot.
    const Case cases[] = {
        {"data-files (*.dat)|*.dat|all files (*.*)|*.*", "data-files (*.dat);;all files (*)"},
        {"Text|*.txt;*.csv", "Text (*.txt *.csv)"},
        {"Pictures (*.bmp)|*.bmp", "Pictures (*.bmp)"},
        {"|*.dat", "*.dat (*.dat)"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ToQtFileFilter(c.classic), c.qt) << c.classic;
}

TEST(FileFilter, DefaultExtensionOnlyWhenNoneWasTyped) {
    struct Case {
        const char* path;
        const char* ext;
        const char* result;
    };
    // The extension may come bare, with a dot or as a pattern. Only the last path component
    // decides whether one was typed, so the dot in the folder "v1.2" does not count. An empty path
    // stays empty, which keeps a cancelled dialog recognisable.
    const Case cases[] = {
        {"/data/run1", "dat", "/data/run1.dat"},
        {"/data/run1", ".dat", "/data/run1.dat"},
        {"/data/run1", "*.dat", "/data/run1.dat"},
        {"/data/run1.txt", "dat", "/data/run1.txt"},
        {"/data/v1.2/run1", "dat", "/data/v1.2/run1.dat"},
        {"/data/run1", "", "/data/run1"},
        {"", "dat", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(WithDefaultExtension(c.path, c.ext), c.result) << c.path << " " << c.ext;
}

namespace {

// Acts on the next modal dialog other than `besides` as soon as it is open; gives up (and
// rejects whatever is open) after a few seconds so that a fault cannot hang the test.
void OnNextModal(std::function<void(QWidget*)> act, QWidget* besides = nullptr) {
    // Both objects live on the heap because this function returns before the timer first fires.
    // Call it before the blocking prompt: the ticks arrive only once an event loop runs, which
    // here is the dialog's own. Whatever the action captures by reference must outlive that
    // prompt.
    auto* timer = new QTimer;
    auto* waited = new QElapsedTimer;
    waited->start();
    QObject::connect(timer, &QTimer::timeout, [timer, waited, act, besides] {
        QWidget* w = QApplication::activeModalWidget();
        // Without the exception for `besides`, a watcher armed while one dialog is still open
        // would act on that dialog instead of the one it is about to raise.
        if (w && w != besides) {
            timer->stop();
            // The timer is still delivering its signal to this lambda, so its deletion is left to
            // the event loop.
            timer->deleteLater();
            delete waited;
            // Runs last, after the timer has stopped, because the action may open another dialog
            // with a nested event loop, in which a live timer would fire again.
            act(w);
        } else if (waited->elapsed() > 5000) {
            timer->stop();
            timer->deleteLater();
            delete waited;
            ADD_FAILURE() << "no dialog appeared";
            // With no modal widget open the cast gives null and nothing is rejected.
            if (auto* dlg = qobject_cast<QDialog*>(w)) dlg->reject();
        }
    });
    timer->start(10);
}

// Types a name into a file dialog as the user would (selectFile leaves a focused name box alone).
void TypeFileName(QFileDialog* dlg, const QString& folder, const QString& name) {
    // The folder is set first, since a bare name in the edit box is resolved against the dialog's
    // current directory. The edit is looked up by its object name in Qt's own dialog; selectFile
    // serves where it is not found.
    dlg->setDirectory(folder);
    if (auto* edit = dlg->findChild<QLineEdit*>("fileNameEdit"))
        edit->setText(name);
    else
        dlg->selectFile(QDir(folder).filePath(name));
}

} // namespace

TEST(QtPrompterTest, MessageBoxButtonsIconsAndAnswers) {
    using B = MessageBoxType::StandardButton;
    struct Case {
        int flags;
        QList<B> buttons;
        MessageBoxType::Icon icon;
        B defaultButton;
        B click;
        int answer;
    };
    // Flags combine a button set, an icon and a default button. With no default flag the first
    // button is the default; DefaultButton2 moves it to the second, here No.
    const Case cases[] = {
        {OkOnly, {B::Ok}, MessageBoxType::NoIcon, B::Ok, B::Ok, AnswerOk},
        {OkCancel | Critical, {B::Ok, B::Cancel}, MessageBoxType::Critical, B::Ok, B::Cancel, AnswerCancel},
        {YesNoCancel | Exclamation,
         {B::Yes, B::No, B::Cancel},
         MessageBoxType::Warning,
         B::Yes,
         B::Cancel,
         AnswerCancel},
        {YesNo | Question, {B::Yes, B::No}, MessageBoxType::Question, B::Yes, B::Yes, AnswerYes},
        {YesNo | Question | DefaultButton2, {B::Yes, B::No}, MessageBoxType::Question, B::No, B::No, AnswerNo},
        {OkOnly | Information, {B::Ok}, MessageBoxType::Information, B::Ok, B::Ok, AnswerOk},
    };
    QCoreApplication::setApplicationName("Straightfit");
    QtPrompter prompter;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        QString title, text;
        MessageBoxType::StandardButtons buttons;
        MessageBoxType::Icon icon = MessageBoxType::NoIcon;
        B defaultButton = B::NoButton;
        // Everything needed later is copied out here, while the box is open, because it need not
        // exist once MsgBox has returned.
        OnNextModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text();
            buttons = box->standardButtons();
            icon = box->icon();
            // The box gives its default as a button pointer, which has to be translated back to
            // the enum value for the comparison.
            defaultButton = box->standardButton(box->defaultButton());
            box->button(c.click)->click();
        });
        // The click above ends the box's event loop, and only then does this call return. Braces,
        // a less-than sign, a non-ASCII letter and a line break must all reach the box unchanged.
        EXPECT_EQ(prompter.MsgBox("{µRef < µTest}\nGo on?", c.flags), c.answer);
        MessageBoxType::StandardButtons expected;
        for (B b : c.buttons) expected |= b;
        EXPECT_EQ(buttons, expected);
        EXPECT_EQ(icon, c.icon);
        EXPECT_EQ(defaultButton, c.defaultButton);
        EXPECT_EQ(title, "Straightfit"); // no title given: the application's name
        EXPECT_EQ(text, "{µRef < µTest}\nGo on?");
    }
    // A given title is kept; closing a Yes/No box answers No.
    QString title;
    OnNextModal([&](QWidget* w) {
        title = w->windowTitle();
        // Stands for closing the window. A Yes/No box has no Cancel button to answer with, so the
        // dismissal has to count as No.
        qobject_cast<QDialog*>(w)->reject();
    });
    EXPECT_EQ(prompter.MsgBox("Residuals?", YesNo | Question, "Residuals"), AnswerNo);
    EXPECT_EQ(title, "Residuals");
}

TEST(QtPrompterTest, InputBoxReturnsTheTextOrNothing) {
    QtPrompter prompter;
    QString label, preset;
    OnNextModal([&](QWidget* w) {
        auto* dlg = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        label = dlg->labelText();
        preset = dlg->textValue();
        dlg->setTextValue("12,5");
        static_cast<QDialog*>(dlg)->accept();
    });
    // The text comes back as typed, decimal comma included: the prompter does not interpret it as
    // a number. The empty second argument is the title, the third the preset text.
    EXPECT_EQ(prompter.InputBox("Input number of digits\n(min: 2, max: 14)", "", "4"), "12,5");
    EXPECT_EQ(label, "Input number of digits\n(min: 2, max: 14)");
    EXPECT_EQ(preset, "4");
    OnNextModal([&](QWidget* w) {
        auto* dlg = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        dlg->setTextValue("typed but cancelled");
        dlg->reject();
    });
    // Cancelling yields an empty string and discards what was typed.
    EXPECT_EQ(prompter.InputBox("Value"), "");
}

TEST(QtPrompterTest, SaveDialogAddsTheExtensionAndAsksBeforeReplacing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QtPrompter prompter;
    OnNextModal([&](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        TypeFileName(dlg, dir.path(), "run1");
        // accept() is protected in QFileDialog but public in QDialog, so the call goes through the
        // base class and still reaches the file dialog's override.
        static_cast<QDialog*>(dlg)->accept();
    });
    // The name was typed without an ending, so "run1" becomes "run1.dat". No such file exists yet,
    // so no question follows and one watcher is enough.
    EXPECT_EQ(prompter.SaveFileName("data-files (*.dat)|*.dat", "dat"), dir.filePath("run1.dat"));

    // An existing file: the replacement is asked; No goes back to the dialog, then Cancel.
    QFile existing(dir.filePath("old.dat"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    bool asked = false;
    OnNextModal([&](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        // Must be armed before accept() below, which raises the question and does not return until
        // it is answered. The file dialog is excluded because it is still the active modal widget
        // at that point.
        OnNextModal(
            [&](QWidget* question) {
                asked = qobject_cast<QMessageBox*>(question) != nullptr;
                if (auto* box = qobject_cast<QMessageBox*>(question)) {
                    // Back in the dialog afterwards: cancel it.
                    OnNextModal([](QWidget* again) { qobject_cast<QDialog*>(again)->reject(); }, question);
                    box->button(MessageBoxType::No)->click();
                }
            },
            dlg);
        // Typed without its ending: the existing "old.dat" is noticed only if the extension is
        // added before the check for an existing file.
        TypeFileName(dlg, dir.path(), "old");
        static_cast<QDialog*>(dlg)->accept();
    });
    EXPECT_EQ(prompter.SaveFileName("data-files (*.dat)|*.dat", "dat"), "");
    // An empty result alone would also come from a dialog cancelled without any question, so the
    // question itself is checked.
    EXPECT_TRUE(asked);
}

TEST(QtPrompterTest, OpenDialogWantsAnExistingFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile f(dir.filePath("table.dat"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QtPrompter prompter;
    // Starts with a value other than the expected one, so the later check fails if the dialog was
    // never inspected.
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    QStringList filters;
    OnNextModal([&](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        mode = dlg->fileMode();
        filters = dlg->nameFilters();
        TypeFileName(dlg, dir.path(), "table.dat");
        static_cast<QDialog*>(dlg)->accept();
    });
    EXPECT_EQ(prompter.OpenFileName("data-files (*.dat)|*.dat|all files (*.*)|*.*"), dir.filePath("table.dat"));
    EXPECT_EQ(mode, QFileDialog::ExistingFile);
    // The dialog holds one entry per filter, already split at the double semicolon that
    // ToQtFileFilter puts between them.
    EXPECT_EQ(filters, QStringList({"data-files (*.dat)", "all files (*)"}));
}
