// The toolkit's own texts speak German: the locked text box's context menu and the standard buttons.
#include "toolkit_translation.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Collects a menu's visible labels: separators are skipped, '&' access-key markers are removed and
// anything from the first tab on (the shortcut text) is cut off, so "&Kopieren\tCtrl+C" becomes
// "Kopieren".
QStringList entries(QMenu& menu)
{
    QStringList texts;
    for (QAction* action : menu.actions())
        if (!action->isSeparator()) texts << action->text().remove('&').section('\t', 0, 0);
    return texts;
}

} // namespace

TEST(ToolkitTranslation, ContextMenuAndStandardButtonsAreGerman)
{
    // Installed before any widget below is built, so every menu and button is created with the
    // German texts; the test stops here if installing fails.
    ASSERT_TRUE(app::installToolkitTranslation(*QCoreApplication::instance()));

    QLineEdit locked(QStringLiteral(" Linux ist eine gute, kostenlose Open Source Alternative"));
    // A read-only box with its text selected offers only copying and selecting, so the expected
    // list holds exactly those two entries in that order.
    locked.setReadOnly(true);
    locked.selectAll();
    const std::unique_ptr<QMenu> menu(locked.createStandardContextMenu());
    EXPECT_EQ(entries(*menu), (QStringList{QStringLiteral("Kopieren"), QStringLiteral("Alles auswählen")}));

    QLineEdit editable(QStringLiteral("Text"));
    editable.selectAll();
    const std::unique_ptr<QMenu> full(editable.createStandardContextMenu());
    // The editable box's menu holds more entries; only two are checked, and on failure the whole
    // list is printed.
    EXPECT_TRUE(entries(*full).contains(QStringLiteral("Rückgängig"))) << entries(*full).join(", ").toStdString();
    EXPECT_TRUE(entries(*full).contains(QStringLiteral("Einfügen")));

    // Each standard button paired with its expected label, kept as UTF-8 so that "Schließen" keeps
    // its ß through QString::fromUtf8.
    const struct {
        QDialogButtonBox::StandardButton button;
        const char* text;
    } buttons[] = {{QDialogButtonBox::Cancel, "Abbrechen"}, {QDialogButtonBox::Close, "Schließen"},
                   {QDialogButtonBox::Yes, "Ja"}, {QDialogButtonBox::No, "Nein"}};
    QDialogButtonBox box;
    for (const auto& row : buttons) {
        box.addButton(row.button);
        // button() finds the button just added; '&' is removed because the label may carry an
        // access-key marker.
        EXPECT_EQ(box.button(row.button)->text().remove('&'), QString::fromUtf8(row.text));
    }
}
