// The command prompt: it covers the screen in black and hides the pointer, keys type the command and bring
// up the question, the error line and the any-key line, and the 13th key gives the desktop and pointer back.
#include "session.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <xcb/xfixes.h>

using namespace e2e;

namespace {

// Whether the pointer that the X server draws has a visible pixel, whoever hid it.
bool pointerDrawn()
{
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> x(xcb_connect(nullptr, nullptr),
                                                                          xcb_disconnect);
    EXPECT_FALSE(xcb_connection_has_error(x.get()));
    std::free(xcb_xfixes_query_version_reply(x.get(), xcb_xfixes_query_version(x.get(), 4, 0), nullptr));
    const std::unique_ptr<xcb_xfixes_get_cursor_image_reply_t, void (*)(void*)> image(
        xcb_xfixes_get_cursor_image_reply(x.get(), xcb_xfixes_get_cursor_image(x.get()), nullptr), std::free);
    if (!image) {
        ADD_FAILURE() << "no pointer image";
        return false;
    }
    const uint32_t* pixels = xcb_xfixes_get_cursor_image_cursor_image(image.get());
    const int count = xcb_xfixes_get_cursor_image_cursor_image_length(image.get());
    for (int i = 0; i < count; ++i)
        if (pixels[i] >> 24) return true;
    return false;
}

bool light(QRgb c) { return qGray(c) > 150; }

} // namespace

TEST(CommandPrompt, ThirteenKeysTypeTheCommandAndLeaveThePrompt)
{
    Session s;
    s.waitForDesktop();
    EXPECT_TRUE(pointerDrawn());
    Session::doubleClick(40, 420);  // the command-prompt icon
    ASSERT_TRUE(s.waitForPixel(900, 100, qRgb(0, 0, 0), 5000)) << "no prompt";
    ASSERT_TRUE(near(s.pixel(20, screenHeight - 10), qRgb(0, 0, 0)));  // the taskbar is covered too
    EXPECT_TRUE(s.waitFor([] { return !pointerDrawn(); }, 5000)) << "the pointer shows over the prompt";
    s.strayClicks([&] { return near(s.pixel(900, 100), qRgb(0, 0, 0)) && near(s.pixel(20, screenHeight - 10), qRgb(0, 0, 0)); },
                  {.fullScreen = qRgb(0, 0, 0), .countsKeys = true});

    // Lines of 17 pixels: the prompt at the top, then the question, the error and the any-key line.
    const QRect promptLine(8, 8, 400, 17), question(8, 56, 900, 17), error(8, 88, 900, 14), anyKey(8, 107, 900, 12);
    const auto lightIn = [&](const QRect& line) { return s.countPixels(line, light); };
    for (int key = 1; key <= 9; ++key) {
        SCOPED_TRACE(key);
        const int before = lightIn(promptLine);
        Session::key(key % 2 ? QStringLiteral("a") : QStringLiteral("Return"));
        if (key != 7) {  // the seventh types a blank
            EXPECT_TRUE(s.waitFor([&] { return lightIn(promptLine) > before; }, 5000)) << "nothing typed";
        }
    }
    EXPECT_EQ(lightIn(question), 0);
    const struct {
        const char* key;
        QRect line;  // where something new shows
    } steps[] = {{"Shift_L", question}, {"j", question}, {"space", error}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.key);
        const int before = lightIn(step.line);
        EXPECT_EQ(lightIn(anyKey), 0) << "the any-key line before the error";
        Session::key(QString::fromUtf8(step.key));
        EXPECT_TRUE(s.waitFor([&] { return lightIn(step.line) > before; }, 5000)) << "nothing new";
    }
    EXPECT_TRUE(s.waitFor([&] { return lightIn(anyKey) > 0; }, 5000)) << "no any-key line";
    s.keep(QStringLiteral("cmd"));
    EXPECT_FALSE(pointerDrawn());
    EXPECT_TRUE(near(s.pixel(900, 100), qRgb(0, 0, 0)));

    Session::key(QStringLiteral("space"));
    EXPECT_TRUE(s.waitForPixel(900, 100, navy, 5000)) << "the desktop did not come back";
    EXPECT_TRUE(s.waitFor(pointerDrawn, 5000)) << "the pointer did not come back";
    EXPECT_TRUE(s.running());
}
