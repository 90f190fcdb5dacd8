// Editable boxes that take only the entries of their list.
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "kit/window_utils.h"
#include "mainwindow/graph_area.h"

namespace ixo {
namespace {

// Replaces the box text by typing; "\n" presses Enter, otherwise the focus leaves.
void Type(QComboBox& box, const QString& keys)
{
    // Selecting all makes the first typed key replace the old text instead of adding to it.
    box.lineEdit()->selectAll();
    for (QChar ch : keys) {
        // Enter ends typing and returns without the focus-out, so committing by Enter and
        // committing by leaving the box are tested separately.
        if (ch == u'\n') {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(box.lineEdit(), &enter);
            return;
        }
        // Qt key codes for letters are the upper-case codes, and the event's text carries the real
        // case.
        QKeyEvent key(QEvent::KeyPress, ch.toUpper().unicode(), Qt::NoModifier, QString(ch));
        QApplication::sendEvent(box.lineEdit(), &key);
    }
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box.lineEdit(), &out);
}

TEST(ListBoxes, TypedTextBecomesAnEntryOrNothing)
{
    const struct {
        QString keys;
        QString shown;
        QStringList chosen;
    } cases[] = {
        {"Banana", "Counts", {}},
        {"Banana\n", "Counts", {}},
        {"Pred", "Counts", {}},              // unfinished, never chosen
        {"Predictions\n", "Predictions", {"Predictions"}},
        {"predictions\n", "Predictions", {"Predictions"}},
    };
    for (const auto& c : cases) {
        QComboBox box;
        box.setEditable(true);
        box.addItems({"Counts", "Predictions"});
        KeepToListEntries(&box);
        QStringList chosen;
        QObject::connect(&box, &QComboBox::textActivated, [&](const QString& t) { chosen << t; });
        Type(box, c.keys);
        // The count stays at two, so typed text is never added as a new item.
        EXPECT_EQ(box.count(), 2) << c.keys.toStdString();
        EXPECT_EQ(box.currentText(), c.shown) << c.keys.toStdString();
        // The current index must point at the shown entry, not just the editor text.
        EXPECT_EQ(box.itemText(box.currentIndex()), c.shown) << c.keys.toStdString();
        EXPECT_EQ(chosen, c.chosen) << c.keys.toStdString();
    }
}

TEST(ListBoxes, GraphFamilyAndKindKeepToTheirLists)
{
    GraphArea area;
    // Both graph combo boxes of a new GraphArea must already have the list restriction applied.
    EXPECT_TRUE(KeepsToListEntries(area.CmbGraphSelection));
    EXPECT_TRUE(KeepsToListEntries(area.CmbGraph));
}

} // namespace
} // namespace ixo
