// The word-processor prank on a manual clock: the splash's hand-over, the key table, the blink,
// the message script, the growing bomb, the cover and the unload, and a second visit.
#include "project_description.h"
#include "window.h"
#include "word/word.h"
#include "world.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace rt;
using support::World;
using scenes::word::Word2Vars;

namespace {

// Colours keep red in their lowest byte, as rgbOf reads them, so 0x0000FF is red and 0x00FFFF (red
// plus green) is yellow.
constexpr Color white = 0xFFFFFF;
constexpr Color black = 0x000000;
constexpr Color red = 0x0000FF;
constexpr Color yellow = 0x00FFFF;

const QString sentence = QStringLiteral(" Linux ist eine gute, kostenlose Open Source Alternative zu Windows XP. D");

// Takes the bytes from low to high as red, green and blue: 0x00FFFF gives qRgb(255, 255, 0).
QRgb rgbOf(Color c) { return qRgb(int(c & 0xff), int((c >> 8) & 0xff), int((c >> 16) & 0xff)); }

// The document form's own variables, here keycount and blink.
Word2Vars& varsOf(Form& word2) { return word2.vars<Word2Vars>(); }

// Shows the document directly and types the nine key releases that start blink and messages.
Form& typedDocument(World& w)
{
    Form& word2 = w.form("word2");
    word2.show();
    // The ninth release sets the last width from the key table and starts the blink and message
    // timers, as the table test checks.
    for (int i = 0; i < 9; ++i) support::releaseKey(word2, Qt::Key_A);
    return word2;
}

// Then lets the boxes close at once and the bomb grow to its 33rd tick, which shows the cover.
Form& coveredDocument(World& w)
{
    Form& word2 = typedDocument(w);
    // 3000 ms until the messages, which close at once, then 33 bomb ticks of 100 ms: 3000 + 3300 =
    // 6300 ms after the ninth release.
    w.advance(3000 + 33 * 100);
    return word2;
}

// Keeps only the texts, in the order shown, so the whole script can be compared in one assertion.
std::vector<QString> texts(const support::ScriptedBoxes& boxes)
{
    std::vector<QString> all;
    for (const auto& box : boxes.shown) all.push_back(box.text);
    return all;
}

} // namespace

TEST(WordSplash, ShowsTheDocumentAfterOneIntervalAndUnloadsItself)
{
    World w(app::project());
    Form& word1 = w.form("word1");
    word1.show();
    EXPECT_EQ(word1.window()->cursor().shape(), Qt::WaitCursor);
    // Centred on a 1024x768 screen: left (1024 - 399) / 2 = 312 by integer division, top (768 -
    // 316) / 2 = 226.
    EXPECT_EQ(word1.window()->geometry(), QRect((1024 - 399) / 2, (768 - 316) / 2, 399, 316));
    // At 2999 ms the document is not even loaded; one more millisecond hands over, so the interval
    // is exactly 3000 ms.
    w.advance(2999);
    EXPECT_FALSE(w.form("word2").loaded());
    EXPECT_TRUE(word1.visible());
    w.advance(1);
    EXPECT_TRUE(w.form("word2").visible());
    // The splash is unloaded, not only hidden.
    EXPECT_FALSE(word1.loaded());
    // Centred as well: left (1024 - 692) / 2 = 166, top (768 - 587) / 2 = 90.
    EXPECT_EQ(w.form("word2").window()->geometry(), QRect((1024 - 692) / 2, (768 - 587) / 2, 692, 587));
}

TEST(WordSplash, ClicksAndKeysOverTheSplashChangeNothing)
{
    World w(app::project());
    Form& word1 = w.form("word1");
    word1.show();
    w.advance(1000);
    // The input comes at 1000 ms and 1999 more bring the clock to 2999, so it must neither speed
    // up nor restart the 3000 ms hand-over.
    support::click(word1, 3000, 2000);
    support::doubleClick(word1, 3000, 2000);
    support::releaseKey(word1, Qt::Key_Return);
    w.advance(1999);
    EXPECT_TRUE(word1.visible());
    EXPECT_FALSE(w.form("word2").loaded());
    w.advance(1);
    EXPECT_TRUE(w.form("word2").visible());
}

TEST(WordDocument, WithoutKeysNothingHappens)
{
    World w(app::project());
    Form& word2 = w.form("word2");
    word2.show();
    // The text box holds the focus from the start, so released keys reach it.
    EXPECT_EQ(word2.window()->focusWidget(), word2["Text1"].widget());
    // A whole minute without keys: no box appears, no timer runs and the width stays at its
    // starting 45.
    w.advance(60000);
    EXPECT_TRUE(word2.visible());
    EXPECT_EQ(word2["Text1"].width(), 45.0f);
    EXPECT_TRUE(w.boxes.shown.empty());
    for (const char* timer : {"Timer1", "Timer2", "Timer3", "Timer4"}) EXPECT_FALSE(word2[timer].enabled()) << timer;
}

TEST(WordDocument, EachOfTheFirstNineKeyReleasesSetsTheWidthFromTheTable)
{
    struct Step {
        int release;
        Twips width;
        bool timersRun;  // blink and message timers
    };
    // Releases one to eight each set the next width from the table; from the ninth on it stays
    // 6885 and the timers run. Rows 10, 11 and 20 show that later releases only raise the count.
    const std::vector<Step> table = {
        {1, 300, false},  {2, 1000, false}, {3, 1900, false}, {4, 2500, false},
        {5, 3000, false}, {6, 3600, false}, {7, 5000, false}, {8, 5700, false},
        {9, 6885, true},  {10, 6885, true}, {11, 6885, true}, {20, 6885, true},
    };
    World w(app::project());
    Form& word2 = w.form("word2");
    word2.show();
    int released = 0;
    for (const Step& s : table) {
        // Keys are released up to the row's count, so rows may skip: from row 11 to row 20 nine
        // releases are sent.
        while (released < s.release) {
            support::releaseKey(word2, Qt::Key_A);
            ++released;
        }
        EXPECT_EQ(varsOf(word2).keycount, s.release);
        EXPECT_EQ(word2["Text1"].width(), s.width) << "release " << s.release;
        EXPECT_EQ(word2["Text1"].left(), 1680.0f);
        EXPECT_EQ(word2["Text1"].height(), 285.0f);
        EXPECT_EQ(word2["Timer1"].enabled(), s.timersRun) << "release " << s.release;
        EXPECT_EQ(word2["Timer2"].enabled(), s.timersRun) << "release " << s.release;
        // The width changes but the text never does.
        EXPECT_EQ(word2["Text1"].text(), sentence);
    }
}

TEST(WordDocument, EveryKeyCountsOnceOnItsReleaseAndTheTextNeverChanges)
{
    World w(app::project());
    Form& word2 = w.form("word2");
    word2.show();
    auto* edit = qobject_cast<QLineEdit*>(word2["Text1"].widget());
    const std::vector<Qt::Key> keys = {Qt::Key_X, Qt::Key_Return, Qt::Key_Space, Qt::Key_Left, Qt::Key_Shift,
                                       Qt::Key_Backspace};
    for (Qt::Key key : keys) {
        // Releases flagged as auto-repeat do not count: six keys with three releases each give a
        // keycount of 6.
        support::releaseKey(word2, key, true);  // auto-repeat: not yet the release that counts
        support::releaseKey(word2, key, true);
        support::releaseKey(word2, key);
    }
    EXPECT_EQ(varsOf(word2).keycount, int(keys.size()));
    // Six counted releases pick the sixth table entry, 3600.
    EXPECT_EQ(word2["Text1"].width(), 3600.0f);
    EXPECT_EQ(edit->text(), sentence);
    // The cursor stays at 0, so no key edited the text or moved through it.
    EXPECT_EQ(edit->cursorPosition(), 0);
}

TEST(WordDocument, TabAndClicksOnThePageLeaveTheKeysWithTheTextBox)
{
    World w(app::project());
    Form& word2 = w.form("word2");
    word2.show();
    QApplication::setActiveWindow(word2.window());
    // A click on the page at (300, 400) and the Tabs below must not take the focus from the text
    // box.
    QTest::mouseClick(word2.window(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 400));
    QTest::keyClick(word2.window()->focusWidget(), Qt::Key_Tab);
    QTest::keyClick(word2.window()->focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(word2.window()->focusWidget(), Qt::Key_B);
    // Tab counts 1, Shift+Tab counts 2 and B counts 1, so 4 releases give the fourth width, 2500.
    EXPECT_EQ(varsOf(word2).keycount, 4);  // Shift+Tab releases two keys
    EXPECT_EQ(word2["Text1"].width(), 2500.0f);
    EXPECT_EQ(word2["Text1"].text(), sentence);
}

// The box shows the sentence from its first character at every width: each narrower rendering is
// the left part of the widest one, so nothing scrolled, and the box is cut off at its right edge.
TEST(WordDocument, TheFocusedBoxUncoversTheSentenceFromItsFirstCharacter)
{
    World w(app::project());
    Form& word2 = w.form("word2");
    word2.show();
    QApplication::setActiveWindow(word2.window());
    QWidget* edit = word2["Text1"].widget();
    ASSERT_TRUE(edit->hasFocus());
    // One grab after each release gives nine images of growing width.
    std::vector<QImage> steps;
    for (int i = 0; i < 9; ++i) {
        support::releaseKey(word2, Qt::Key_A);
        steps.push_back(edit->grab().toImage().convertToFormat(QImage::Format_RGB32));
    }
    const QImage& widest = steps.back();
    // 6885 by 285 twips at 15 twips per pixel give 459 by 19 pixels.
    EXPECT_EQ(widest.size(), QSize(459, 19));
    for (const QImage& step : steps) {
        ASSERT_EQ(step.height(), widest.height());
        // Each narrower image must equal the left part of the widest, which holds only if the text
        // never scrolled.
        EXPECT_EQ(step, widest.copy(0, 0, step.width(), step.height())) << "width " << step.width();
    }
    int ink = 0;  // the sentence reaches the right edge of the widest box
    // Scans the last ten columns for any pixel that is not white.
    for (int x = widest.width() - 10; x < widest.width(); ++x)
        for (int y = 0; y < widest.height(); ++y) ink += widest.pixel(x, y) != rgbOf(white);
    EXPECT_GT(ink, 0);
}

// Until the blink starts the box cannot be told from the page: only the uncovered letters show.
TEST(WordDocument, TheBoxJoinsThePageWithoutASeam)
{
    World w(app::project());
    Form& word2 = typedDocument(w);
    const QImage shot = word2.render();
    // 1680 / 15 = 112 pixels from the left; 459 by 19 as in the grab test.
    const QRect box(112, 192, 459, 19);
    const QRgb page = rgbOf(white);
    // The columns just outside the box, its own first column and the rows just above and below
    // must all be page white: no frame or shadow shows.
    for (int y = box.top() - 2; y <= box.bottom() + 2; ++y) {
        EXPECT_EQ(shot.pixel(box.left() - 1, y), page) << y;
        EXPECT_EQ(shot.pixel(box.left(), y), page) << y;  // the leading blank
        EXPECT_EQ(shot.pixel(box.right() + 1, y), page) << y;
    }
    for (int x = box.left() - 2; x <= box.right() + 2; ++x) {
        EXPECT_EQ(shot.pixel(x, box.top() - 1), page) << x;
        EXPECT_EQ(shot.pixel(x, box.bottom() + 1), page) << x;
    }
}

TEST(WordDocument, TheBlinkAlternatesRedOnYellowAndYellowOnRed)
{
    struct Phase {
        Millis at;  // after the ninth key release
        int blink;
        Color text, back, fill;
    };
    // Times count from the ninth release; blink ticks come every 400 ms, odd ticks red on yellow,
    // even ones yellow on red, and before the first tick the defaults show.
    const std::vector<Phase> table = {
        {399, 0, black, white, red},  // the definition's look until the first tick
        {400, 1, red, yellow, red},
        {799, 1, red, yellow, red},
        {800, 0, yellow, red, yellow},
        {1200, 1, red, yellow, red},
        {1600, 0, yellow, red, yellow},
        {2000, 1, red, yellow, red},
    };
    World w(app::project());
    Form& word2 = typedDocument(w);
    Millis now = 0;
    for (const Phase& p : table) {
        // The table holds absolute times, so only the difference to the previous row is advanced.
        w.advance(p.at - now);
        now = p.at;
        EXPECT_EQ(varsOf(word2).blink, p.blink) << p.at;
        EXPECT_EQ(word2["Text1"].foreColor(), p.text) << p.at;
        EXPECT_EQ(word2["Text1"].backColor(), p.back) << p.at;
        EXPECT_EQ(word2["Shape1"].fillColor(), p.fill) << p.at;
        // Shape1's fill follows the blink while the shape itself stays hidden.
        EXPECT_FALSE(word2["Shape1"].visible());
    }
}

TEST(WordDocument, TheMessagesComeOnceEachInOrderWhileTheBlinkGoesOn)
{
    World w(app::project());
    Form& word2 = typedDocument(w);
    std::vector<Color> blinkBehindFirstBox;
    // Runs while each box is open: neither the bomb nor its timer may start before the script
    // ends.
    w.boxes.whileOpen = [&](const support::ScriptedBoxes::Box&) {
        EXPECT_FALSE(word2["bomb"].visible());
        EXPECT_FALSE(word2["Timer3"].enabled());
        // Only the first box is held open.
        if (w.boxes.shown.size() != 1) return;
        // 25 steps of 400 ms make 10 s, one blink tick per step, so each sample must differ from
        // the one before.
        for (int i = 0; i < 25; ++i) {  // 10 s open
            w.advance(400);
            blinkBehindFirstBox.push_back(word2["Text1"].foreColor());
        }
        // No second box appears while the first is open, so the script waits for each box.
        EXPECT_EQ(w.boxes.shown.size(), 1u);
    };
    w.advance(2999);
    EXPECT_TRUE(w.boxes.shown.empty());
    // The messages begin exactly 3000 ms after the ninth release.
    w.advance(1);

    const std::vector<QString> expected = {
        QStringLiteral("Das Wort Linux gibt es nicht."),
        QStringLiteral("Der Begriff Open Source ist innerhalb einer Windows Sitzung unzulässig"),
        QStringLiteral("Das Dokument zerstört sich jetzt von selbst."),
    };
    ASSERT_EQ(texts(w.boxes), expected);
    EXPECT_EQ(w.boxes.shown[0].style, BoxStyle::Critical);
    EXPECT_EQ(w.boxes.shown[0].title, QStringLiteral("Fehler"));
    EXPECT_EQ(w.boxes.shown[1].style, BoxStyle::Exclamation);
    EXPECT_EQ(w.boxes.shown[1].title, QStringLiteral("Schwerwiegender Fehler"));
    EXPECT_EQ(w.boxes.shown[2].style, BoxStyle::Information);
    EXPECT_EQ(w.boxes.shown[2].title, QStringLiteral("Information"));

    ASSERT_EQ(blinkBehindFirstBox.size(), 25u);
    for (size_t i = 1; i < blinkBehindFirstBox.size(); ++i)
        EXPECT_NE(blinkBehindFirstBox[i], blinkBehindFirstBox[i - 1]) << i;

    // After the last box the bomb shows and Timer3 runs, while Timer2 stops.
    EXPECT_TRUE(word2["bomb"].visible());
    EXPECT_TRUE(word2["Timer3"].enabled());
    EXPECT_FALSE(word2["Timer2"].enabled());
    // Another 30 s brings no further box: the script runs once.
    w.advance(30000);
    EXPECT_EQ(w.boxes.shown.size(), 3u);
}

TEST(WordDocument, TheBombGrowsUntilItsHeightReaches3000ThenTheCoverShows)
{
    struct Tick {
        int n;  // tick of the bomb timer
        Twips height, width;
        bool covered;
    };
    // Each tick adds 50 to both sizes: tick 32 gives 1350 + 32 * 50 = 2950; tick 33 reaches 3000,
    // shows the cover, starts Timer4 and stops Timer3, so tick 34 grows no more.
    const std::vector<Tick> table = {
        {0, 1350, 960, false},  {1, 1400, 1010, false},  {2, 1450, 1060, false},
        {32, 2950, 2560, false}, {33, 3000, 2610, true}, {34, 3000, 2610, true},
    };
    World w(app::project());
    Form& word2 = typedDocument(w);
    w.advance(3000);  // the boxes close at once: the bomb timer starts now
    ASSERT_EQ(w.boxes.shown.size(), 3u);
    int ticked = 0;
    for (const Tick& t : table) {
        // Ticks in the table are absolute; the difference is advanced at 100 ms each.
        w.advance(Millis(t.n - ticked) * 100);
        ticked = t.n;
        EXPECT_EQ(word2["bomb"].height(), t.height) << "tick " << t.n;
        EXPECT_EQ(word2["bomb"].width(), t.width) << "tick " << t.n;
        EXPECT_EQ(word2["Shape1"].visible(), t.covered) << "tick " << t.n;
        EXPECT_EQ(word2["Timer4"].enabled(), t.covered) << "tick " << t.n;
        EXPECT_EQ(word2["Timer3"].enabled(), !t.covered) << "tick " << t.n;
        // The blink timer keeps running through the whole bomb.
        EXPECT_TRUE(word2["Timer1"].enabled());
    }
}

TEST(WordDocument, UnloadsFourSecondsAfterTheCoverShows)
{
    World w(app::project());
    Form& word2 = coveredDocument(w);
    ASSERT_TRUE(word2["Shape1"].visible());
    // The unload comes exactly 4000 ms after the cover shows.
    w.advance(3999);
    EXPECT_TRUE(word2.visible());
    w.advance(1);
    EXPECT_FALSE(word2.loaded());
    EXPECT_GE(varsOf(word2).keycount, 9);
    w.advance(10000);
    // No box comes after the unload.
    EXPECT_EQ(w.boxes.shown.size(), 3u);
}

// The cover fills the whole window in the text colour with the default border line at its top and
// left (its right and bottom edges lie outside); the text box stays in front in the other colour.
TEST(WordDocument, TheCoverFlashesBehindTheTextBox)
{
    struct Phase {
        Millis after;  // ms after the cover showed
        Color cover, boxBack;
    };
    // The cover shows 6300 ms after the ninth release, just after the fifteenth blink tick.
    const std::vector<Phase> table = {{0, red, yellow}, {100, yellow, red}, {500, red, yellow}};
    World w(app::project());
    Form& word2 = coveredDocument(w);
    ASSERT_TRUE(word2["Shape1"].visible());
    Millis now = 0;
    // The cover shows at 6300 ms, after the fifteenth blink tick at 6000 (odd: red); tick 16 at
    // 6400 turns it yellow and tick 17 at 6800 red again, giving 0, 100 and 500 ms.
    for (const Phase& p : table) {
        w.advance(p.after - now);
        now = p.after;
        const QImage shot = word2.render();
        const QRgb cover = rgbOf(p.cover);
        // The black border line holds the top row and the left column, at the corner and midway
        // along both.
        EXPECT_EQ(shot.pixel(0, 0), rgbOf(black)) << p.after;
        EXPECT_EQ(shot.pixel(0, 300), rgbOf(black)) << p.after;
        EXPECT_EQ(shot.pixel(300, 0), rgbOf(black)) << p.after;
        // The window's right column (691) and bottom row (586), the bomb and the columns just
        // beside the text box (111 and 572) all show the cover colour, so the cover lies over the
        // bomb but behind the box.
        for (QPoint at : {QPoint(1, 1), QPoint(300, 15), QPoint(691, 300), QPoint(300, 586), QPoint(691, 586),
                          QPoint(350, 400) /* the bomb */, QPoint(111, 200), QPoint(572, 200)})
            EXPECT_EQ(shot.pixel(at), cover) << p.after << " at " << at.x() << "," << at.y();
        // Column 113 lies in the leading blank, so it shows the box's back colour, the other one.
        EXPECT_EQ(shot.pixel(113, 200), rgbOf(p.boxBack)) << p.after;  // the leading blank
        int letters = 0;
        // The letters are drawn in the text colour, which equals the cover's; more than 100 such
        // pixels inside the box show the text is there.
        for (int x = 112; x < 571; ++x)
            for (int y = 192; y < 211; ++y) letters += shot.pixel(x, y) == cover;
        EXPECT_GT(letters, 100) << p.after;
    }
}

TEST(WordScene, PlaysAgainFromItsStartAfterItHasEnded)
{
    World w(app::project());
    w.form("word1").show();
    w.advance(3000);
    Form& word2 = w.form("word2");
    // Twelve releases, more than nine, keep the same course.
    for (int i = 0; i < 12; ++i) support::releaseKey(word2, Qt::Key_A);
    // 3000 ms to the messages, 3300 for the bomb, 4000 to the unload: 10300 ms.
    w.advance(3000 + 3300 + 4000);
    ASSERT_FALSE(word2.loaded());

    w.form("word1").show();
    w.advance(3000);
    ASSERT_TRUE(word2.visible());
    // The second visit starts afresh: counter, blink, width, cover and bomb are all back at their
    // start.
    EXPECT_EQ(varsOf(word2).keycount, 0);
    EXPECT_EQ(varsOf(word2).blink, 0);
    EXPECT_EQ(word2["Text1"].width(), 45.0f);
    EXPECT_FALSE(word2["Shape1"].visible());
    EXPECT_FALSE(word2["bomb"].visible());
    for (int i = 0; i < 9; ++i) support::releaseKey(word2, Qt::Key_A);
    EXPECT_EQ(word2["Text1"].width(), 6885.0f);
    w.advance(400);
    EXPECT_EQ(word2["Text1"].foreColor(), red);
    w.advance(2600);
    // Three new boxes join the three from the first visit.
    EXPECT_EQ(w.boxes.shown.size(), 6u);
}

// The desktop's icon shows the splash without a test, so it can come again over an open document.
TEST(WordScene, ASplashOverAnOpenDocumentLeavesTheDocumentUntouched)
{
    World w(app::project());
    w.form("word1").show();
    w.advance(3000);
    Form& word2 = w.form("word2");
    // Five releases put the width at 3000 with no timer running yet.
    for (int i = 0; i < 5; ++i) support::releaseKey(word2, Qt::Key_A);

    Form& word1 = w.form("word1");
    // The splash shows again over the open document and unloads after its 3000 ms without touching
    // the document.
    word1.show();
    EXPECT_TRUE(word1.visible());
    w.advance(3000);
    EXPECT_FALSE(word1.loaded());
    EXPECT_TRUE(word2.visible());
    EXPECT_EQ(varsOf(word2).keycount, 5);
    EXPECT_EQ(word2["Text1"].width(), 3000.0f);
    EXPECT_FALSE(word2["Timer1"].enabled());
    support::releaseKey(word2, Qt::Key_A);
    // The next release goes on with the sixth table entry.
    EXPECT_EQ(word2["Text1"].width(), 3600.0f);

    // The same in the middle of the bomb: the growth goes on where it was.
    for (int i = 0; i < 3; ++i) support::releaseKey(word2, Qt::Key_A);
    // Three more releases make nine; 3000 ms to the closed messages and 100 more to the first bomb
    // tick.
    w.advance(3000 + 100);  // the first bomb tick
    word1.show();
    w.advance(3000);
    EXPECT_FALSE(word1.loaded());
    // The 3000 ms splash visit adds 30 ticks to the first one: 1350 + 50 * 31 = 2900, still below
    // 3000, so the cover stays hidden.
    EXPECT_EQ(word2["bomb"].height(), 1350.0f + 50 * 31);
    EXPECT_FALSE(word2["Shape1"].visible());
    // The splash does not start the message script again.
    EXPECT_EQ(w.boxes.shown.size(), 3u);
}
