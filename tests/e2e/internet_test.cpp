// The internet scene: the dial-up window fills its list, the browser downloads a photo, the update page's
// link flees the pointer, and about 35 s after the browser came an error box leads back to the desktop.
#include "session.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace e2e;

namespace {

bool orange(QRgb c) { return near(c, qRgb(255, 128, 0), 30); }

} // namespace

TEST(Internet, DialUpBrowserFleeingLinkAndTheFailureBox)
{
    Session s;
    s.waitForDesktop();
    Session::doubleClick(57, 213);  // the web-browser icon

    // The dial-up window, 292 x 244 pixels, centred, on magenta, for ten seconds. Its list at the lower
    // left gains its first line after one second and its third and fourth after six; how much of that
    // has passed when the window is first seen is not known here.
    const int dialLeft = (screenWidth - 292) / 2, dialTop = (screenHeight - 244) / 2;
    const QRgb magenta = qRgb(255, 0, 255);
    ASSERT_TRUE(s.waitForPixel(dialLeft + 280, dialTop + 120, magenta, 5000, 20)) << "no dial-up window";
    // A row of 13 pixels with text, on a screenshot that still shows the dial-up window.
    const auto rowHasText = [&](int row) {
        const QImage shot = s.screen();
        const QRect line(dialLeft + 10, dialTop + 146 + 13 * row, 180, 13);
        return near(shot.pixel(dialLeft + 280, dialTop + 120), magenta, 20) && Session::countPixels(shot, line, dark) > 30;
    };
    EXPECT_TRUE(s.waitFor([&] { return rowHasText(0); }, 10000)) << "no status line";
    s.keep(QStringLiteral("ie1"));
    EXPECT_TRUE(s.waitFor([&] { return rowHasText(3); }, 15000)) << "no fourth status line";

    // The browser, 641 x 501 pixels, centred: its blue title bar lies above the dial-up window.
    const int left = (screenWidth - 641) / 2, top = (screenHeight - 501) / 2;
    const auto browserInFront = [&] { return paintedBlue(s.pixel(left + 300, top + 12)); };
    // The dial-up window may hand over to the browser meanwhile.
    s.strayClicks([&] { return near(s.pixel(dialLeft + 280, dialTop + 120), magenta, 20) || browserInFront(); });
    ASSERT_TRUE(s.waitFor(browserInFront, 30000)) << "no browser";
    QElapsedTimer sinceBrowser;
    sinceBrowser.start();
    EXPECT_FALSE(near(s.pixel(dialLeft + 280, dialTop + 120), magenta, 20)) << "the dial-up window is still there";
    s.keep(QStringLiteral("ie2"));
    s.strayClicks(browserInFront);

    // The photo comes from the top down while the navy bar grows in the status bar's progress field.
    const QRect bar(left + 264, top + 483, 44, 10), photoTop(left + 24, top + 104, 387, 13);
    const auto barColour = [](QRgb c) { return near(c, navy, 30); };
    const auto notPage = [](QRgb c) { return !near(c, qRgb(255, 255, 255), 20); };
    ASSERT_TRUE(s.waitFor([&] { return s.countPixels(bar, barColour) > 300; }, 15000)) << "no download";
    EXPECT_GT(s.countPixels(photoTop, notPage), 3000) << "no photo";
    s.keep(QStringLiteral("ie2-photo"));

    // The update page: its orange heading band, and the link in the fifth row of its table.
    ASSERT_TRUE(s.waitFor([&] { return orange(s.pixel(left + 8 + 100, top + 88 + 20)); }, 40000)) << "no update page";
    s.keep(QStringLiteral("ie2-update"));
    const QRect places[] = {QRect(left + 212, top + 389, 65, 17), QRect(left + 432, top + 128, 65, 17),
                            QRect(left + 376, top + 352, 65, 17), QRect(left + 544, top + 352, 65, 17)};
    // A link is its orange back with blue, underlined text; the empty fifth row is orange without text.
    const auto linkAt = [&](const QRect& place) {
        return s.countPixels(place, orange) > place.width() * place.height() / 2 &&
               s.countPixels(place, [](QRgb c) { return qBlue(c) > 150 && qRed(c) < 90 && qGreen(c) < 90; }) > 20;
    };
    // The link runs once round its four places, one place per move over it.
    for (int move = 0; move < 4; ++move) {
        SCOPED_TRACE(move);
        const QRect& here = places[move];
        const QRect& next = places[(move + 1) % 4];
        EXPECT_FALSE(linkAt(next));
        Session::moveTo(here.center().x(), here.center().y());
        EXPECT_TRUE(s.waitFor([&] { return linkAt(next); }, 5000)) << "the link did not flee";
        s.keep(QStringLiteral("ie2-link%1").arg(move));
    }
    Session::moveTo(screenWidth - 20, 20);

    // About 35 s after the browser came: the error box, centred; Return closes it and the browser with it.
    // Its icon is looked for between the table and the tiled flags, whose colours are never this red.
    const QRect centre(screenWidth / 2 - 100, screenHeight / 2 - 100, 200, 200);
    const auto errorIcon = [](QRgb c) { return qRed(c) > 180 && qGreen(c) < 90 && qBlue(c) < 90; };
    ASSERT_TRUE(s.waitFor([&] { return s.countPixels(centre, errorIcon) > 30; }, 90000)) << "no error box";
    s.keep(QStringLiteral("ie2-error"));
    s.strayClicks([&] { return s.countPixels(centre, errorIcon) > 30; }, {.box = true});
    EXPECT_GT(sinceBrowser.elapsed(), 25000);
    EXPECT_LT(sinceBrowser.elapsed(), 90000);
    Session::key(QStringLiteral("Return"));
    EXPECT_TRUE(s.waitForPixel(left + 300, top + 12, navy, 5000)) << "the desktop did not come back";
    EXPECT_TRUE(s.running());
}
