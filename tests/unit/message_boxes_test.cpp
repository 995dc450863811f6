// The program's drawn message boxes: for each style its icon, the title in its title bar, the text and a
// lone OK button with the keys, centred in the full-screen window; modal to the whole program while ticks go
// on; which keys and clicks close it; the answer only once it has closed; and boxes over boxes and over
// forms shown while they stand.
#include "message_box.h"
#include "window.h"
#include "world.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace rt;
using support::DrawnBoxWorld;

namespace {

struct Vars {
    int ticks = 0;
    int answer = 0;
    std::vector<std::string> log;
};

Vars& varsOf(Runtime& r) { return r.form("desk").vars<Vars>(); }

Handler opensBox(BoxStyle style, const char* text, const char* title)
{
    return [=](Runtime& r) {
        varsOf(r).log.push_back("opened");
        varsOf(r).answer = r.msgBox(QString::fromUtf8(text), style, QString::fromUtf8(title));
        varsOf(r).log.push_back("answered");
    };
}

// A full-screen form whose click opens a box, whose key releases and clicks are noted, and a timer; a
// second full-screen form to show while the box stands.
Project fixture(BoxStyle style = BoxStyle::Information, const char* text = "Text", const char* title = "Titel")
{
    const auto form = [](const char* name) {
        return FormDef{.name = name,
                       .caption = name,
                       .width = 1500,
                       .height = 750,
                       .windowState = WindowState::Maximized,
                       .backColor = 0x808080,
                       .controls = {TimerDef{.name = "tick", .interval = 100}},
                       .variables = Vars{}};
    };
    return Project{.forms = {form("desk"), form("full")},
                   .startupForm = "desk",
                   .bindings = {{"desk", "", Event::Click, opensBox(style, text, title)},
                                {"desk", "", Event::DblClick, opensBox(BoxStyle::Critical, "Zweite", "Zwei")},
                                {"desk", "", Event::KeyUp, [](Runtime& r) { varsOf(r).log.push_back("key"); }},
                                {"desk", "tick", Event::Timer, [](Runtime& r) { ++varsOf(r).ticks; }}}};
}

// Opens the box with a click on the desk and runs `whileOpen` inside its loop; the box must be closed by
// then or `whileOpen` fails the test.
void withBox(DrawnBoxWorld& w, const std::function<void(MessageBox&)>& whileOpen)
{
    Form& desk = w.runtime.form("desk");
    desk.show();
    bool ran = false;
    QTimer::singleShot(0, [&] {
        ran = true;
        MessageBox* box = support::frontBox();
        ASSERT_NE(box, nullptr) << "no box stands";
        whileOpen(*box);
        if (!box->closed()) {
            ADD_FAILURE() << "the box is still open";
            box->close();
        }
    });
    support::click(desk, 300, 300);
    EXPECT_TRUE(ran);
}

QImage iconOf(BoxStyle style)
{
    const QStyle::StandardPixmap pixmap = style == BoxStyle::Critical      ? QStyle::SP_MessageBoxCritical
                                          : style == BoxStyle::Exclamation ? QStyle::SP_MessageBoxWarning
                                                                           : QStyle::SP_MessageBoxInformation;
    QImage icon(32, 32, QImage::Format_RGB32);
    icon.fill(MessageBox::faceColour);
    QPainter(&icon).drawPixmap(0, 0, QApplication::style()->standardIcon(pixmap).pixmap(32, 32));
    return icon;
}

// The widget that gets the keys while its window has the keyboard.
bool hasKeys(QWidget* w) { return w->window()->focusWidget() == w; }

QWidget* stageOf(DrawnBoxWorld& w) { return w.runtime.form("desk").window()->window(); }

} // namespace

TEST(MessageBoxes, EachStyleDrawsItsIconTitleTextAndOneOkCentredInTheWindow)
{
    struct Case {
        BoxStyle style;
        const char* title;
        const char* text;
    };
    for (const Case c : {Case{BoxStyle::Critical, "Fehler", "Das Wort Linux gibt es nicht."},
                         Case{BoxStyle::Exclamation, "Achtung", "Der Speicher wird knapp."},
                         Case{BoxStyle::Information, "Info", "Papierkorb geleert"}}) {
        SCOPED_TRACE(c.title);
        DrawnBoxWorld w(fixture(c.style, c.text, c.title));
        withBox(w, [&](MessageBox& box) {
            EXPECT_EQ(box.title(), c.title);
            EXPECT_EQ(box.text(), c.text);
            const QList<QPushButton*> buttons = box.findChildren<QPushButton*>();
            ASSERT_EQ(buttons.size(), 1);
            EXPECT_EQ(buttons[0]->text(), "OK");
            EXPECT_TRUE(hasKeys(buttons[0]));
            const QRect frame = box.frame();
            EXPECT_EQ(frame.topLeft(), QPoint((1024 - frame.width()) / 2, (768 - frame.height()) / 2));
            EXPECT_TRUE(frame.contains(buttons[0]->geometry()));

            const QImage shot = stageOf(w)->grab().toImage().convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(shot.pixel(frame.topLeft()), MessageBox::frameColour);
            EXPECT_EQ(shot.pixel(frame.bottomRight()), MessageBox::frameColour);
            // The title in white on the blue bar.
            const QRect bar(frame.left() + 1, frame.top() + 1, frame.width() - 2, MessageBox::titleHeight);
            int white = 0, blue = 0;
            for (int y = bar.top(); y <= bar.bottom(); ++y)
                for (int x = bar.left(); x <= bar.right(); ++x) {
                    const QRgb p = shot.pixel(x, y);
                    white += qRed(p) > 240 && qGreen(p) > 240 && qBlue(p) > 240;
                    blue += qBlue(p) > qRed(p) + 60;
                }
            EXPECT_GT(white, 20) << "no title shows";
            EXPECT_GT(blue, bar.width() * bar.height() / 2);
            // The style's icon, somewhere in the body.
            const QImage icon = iconOf(c.style);
            bool found = false;
            for (int y = bar.bottom(); y < frame.bottom() - 32 && !found; ++y)
                for (int x = frame.left(); x < frame.right() - 32 && !found; ++x)
                    found = shot.copy(x, y, 32, 32) == icon;
            EXPECT_TRUE(found) << "not the icon of its style";
            box.close();
        });
        EXPECT_EQ(varsOf(w.runtime).answer, vbOK);
    }
}

// Every way of closing, and the caller gets its answer only then.
TEST(MessageBoxes, ReturnSpaceEscapeAndAClickOnOkCloseItAndOnlyThenAnswer)
{
    const std::vector<std::pair<const char*, std::function<void(MessageBox&)>>> ways = {
        {"Return", [](MessageBox&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }},
        {"Enter", [](MessageBox&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter); }},
        {"Space", [](MessageBox&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); }},
        {"Escape", [](MessageBox&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
        {"click on OK", [](MessageBox& box) { QTest::mouseClick(box.okButton(), Qt::LeftButton); }},
    };
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        DrawnBoxWorld w(fixture());
        QApplication::setActiveWindow(nullptr);
        withBox(w, [&](MessageBox& box) {
            QApplication::setActiveWindow(stageOf(w));
            ASSERT_TRUE(box.okButton()->hasFocus());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);  // no key of its own closes it
            EXPECT_EQ(support::frontBox(), &box);
            EXPECT_EQ(varsOf(w.runtime).log, std::vector<std::string>{"opened"});
            close(box);
            EXPECT_EQ(varsOf(w.runtime).log, std::vector<std::string>{"opened"}) << "answered before the loop ended";
        });
        EXPECT_EQ(varsOf(w.runtime).log, (std::vector<std::string>{"opened", "answered"}));
        EXPECT_EQ(support::frontBox(), nullptr);
    }
}

// While it stands nothing else of the program gets a click or a key, and the ticks go on behind it.
TEST(MessageBoxes, WhileItStandsClicksAndKeysReachNothingElseAndTicksGoOn)
{
    DrawnBoxWorld w(fixture());
    withBox(w, [&](MessageBox& box) {
        QWidget* stage = stageOf(w);
        QApplication::setActiveWindow(stage);
        // Whatever lies under the pointer anywhere in the window is the box.
        for (const QPoint p : {QPoint(5, 5), QPoint(1000, 700), QPoint(20, 740), box.frame().center()}) {
            QWidget* under = stage->childAt(p);
            EXPECT_TRUE(under == &box || box.isAncestorOf(under)) << p.x() << "," << p.y();
        }
        QTest::mouseClick(stage->windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseDClick(stage->windowHandle(), Qt::LeftButton, {}, QPoint(1000, 700));
        QTest::keyClick(stage->windowHandle(), Qt::Key_A);
        const int ticks = varsOf(w.runtime).ticks;
        w.clock.advance(500);
        EXPECT_EQ(varsOf(w.runtime).ticks, ticks + 5);
        EXPECT_EQ(varsOf(w.runtime).log, std::vector<std::string>{"opened"});
        box.close();
    });
}

TEST(MessageBoxes, ABoxOpenedOverAnotherLiesInFrontAndTakesTheKeys)
{
    DrawnBoxWorld w(fixture());
    withBox(w, [&](MessageBox& first) {
        QTimer::singleShot(0, [&] {
            MessageBox* second = support::frontBox();
            ASSERT_NE(second, &first);
            EXPECT_EQ(second->title(), "Zwei");
            EXPECT_TRUE(hasKeys(second->okButton()));
            second->close();
        });
        // The box stands over the desk, so the second box is opened as a handler would.
        w.runtime.raise(w.runtime.form("desk"), {}, Event::DblClick);
        EXPECT_EQ(support::frontBox(), &first);
        EXPECT_TRUE(hasKeys(first.okButton()));
        first.close();
    });
}

// A full-screen form shown while a box stands lies behind it, and the box keeps the keys.
TEST(MessageBoxes, AFormShownWhileItStandsLiesBehindIt)
{
    DrawnBoxWorld w(fixture());
    withBox(w, [&](MessageBox& box) {
        Form& full = w.runtime.form("full");
        full.show();
        QWidget* stage = stageOf(w);
        EXPECT_EQ(full.window()->window(), stage);
        EXPECT_EQ(stage->children().back(), &box);
        EXPECT_TRUE(hasKeys(box.okButton()));
        box.close();
    });
    EXPECT_TRUE(hasKeys(w.runtime.form("full").window())) << "the form shown while the box stood takes the keys";
}
