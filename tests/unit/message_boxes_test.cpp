// The program's real message boxes: for each style its icon, a lone OK button, title, text,
// application modality, the window it lies in front of, and the answer OK.
#include "services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

using namespace rt;

namespace {

// What the open box showed, read from inside its own loop.
struct Seen {
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons standardButtons;
    qsizetype buttons;
    std::string title;
    std::string text;
    Qt::WindowModality modality;
    bool parentless;
    QWindow* transientParent;
};

struct StyleCase {
    BoxStyle style;
    QMessageBox::Icon icon;
    const char* title;
    const char* text;
};

const StyleCase styleCases[] = {
    {BoxStyle::Critical, QMessageBox::Critical, "Fehler", "Die Verbindung wurde getrennt."},
    {BoxStyle::Exclamation, QMessageBox::Warning, "Achtung", "Der Speicher wird knapp."},
    {BoxStyle::Information, QMessageBox::Information, "Hinweis", "Das Update ist fertig."},
};

// Shows a box and answers it with its OK button as soon as it is open.
std::pair<int, std::optional<Seen>> showAndAnswer(QtMessageBoxes& boxes, const StyleCase& c, QWidget* over)
{
    std::optional<Seen> seen;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        answer.stop();
        seen = Seen{box->icon(), box->standardButtons(), box->buttons().size(), box->windowTitle().toStdString(),
                    box->text().toStdString(), box->windowModality(), !box->parentWidget(),
                    box->windowHandle()->transientParent()};
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
        else box->reject();
    });
    answer.start(0);
    const int result = boxes.show(QString::fromUtf8(c.text), c.style, QString::fromUtf8(c.title), over);
    return {result, seen};
}

} // namespace

TEST(MessageBoxes, EachStyleShowsItsIconOneOkButtonTitleAndTextModallyAndAnswersOk)
{
    QtMessageBoxes boxes;
    QWidget over;
    over.winId();
    for (const StyleCase& c : styleCases) {
        SCOPED_TRACE(int(c.style));
        const auto [result, seen] = showAndAnswer(boxes, c, &over);
        ASSERT_TRUE(seen) << "no modal box opened";
        EXPECT_EQ(seen->icon, c.icon);
        EXPECT_EQ(seen->standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
        EXPECT_EQ(seen->buttons, 1);
        EXPECT_EQ(seen->title, c.title);
        EXPECT_EQ(seen->text, c.text);
        EXPECT_EQ(seen->modality, Qt::ApplicationModal);
        EXPECT_TRUE(seen->parentless);
        EXPECT_EQ(seen->transientParent, over.windowHandle());
        EXPECT_EQ(result, 1);  // vbOK
    }
}
