#pragma once
// A scenario on the worksheet of the demo's excess liability WIP (W900000168), reached as the user
// reaches it: the WIP resumed from the main menu and Next >> from its general information past the
// boxes on the way; its public liability section's pop-up menu opens the term screens.
#include "tests/scenarios/scenario_fixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>

namespace koru::test {

class ExcessLiabilityWorksheetScenario : public ScenarioTest {
protected:
    static constexpr int kSectionLine = 3;

    void toWorksheet() {
        ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
        ASSERT_NO_FATAL_FAILURE(resumeWip(QStringLiteral("W900000168")));
        ASSERT_TRUE(waitForWindow(QStringLiteral("frmGInfoML"))) << activeWindow().toStdString();
        clickOn("frmGInfoML", "cmdGenLnOK");
        // The liability product tells new business its date rule is one of endorsements; the demo
        // WIP's producer has no commission and its client no CRM details: the user goes on past each.
        const auto there = [] {
            QWidget* w = QApplication::activeWindow();
            return w && w->isVisible() && (qobject_cast<QMessageBox*>(w) || w->objectName() == u"frmNewRate");
        };
        for (int boxes = 0; boxes < 6 && waitUntil(there) && activeWindow() == u"QMessageBox"; ++boxes) {
            const QString text = boxText();
            if (text == u"The producers have no commission. Do you want to check the commission?") answerBox("Escape");
            else if (text == u"This product's date rule applies to endorsements only." ||
                     text == u"The client has no CRM details yet. Please complete them on the client information.")
                answerBox();
            else if (text.startsWith(u"This client already has a policy in work or a policy of this product"))
                answerBox("y");
            else FAIL() << "on the way from the general information: " << text.toStdString();
        }
        ASSERT_TRUE(waitForWindow(QStringLiteral("frmNewRate"))) << activeWindow().toStdString() << " "
                                                                 << boxText().toStdString();
        ASSERT_EQ(worksheetText(kSectionLine, 3), "Public Liability");
    }
    static bool menuOpen() {
        return Look<bool>([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; });
    }
    // The section line right-clicked, the item of its pop-up menu clicked.
    void fromSectionMenu(const char* item, const char* screenName) {
        x.click(worksheetCell(kSectionLine, 3));
        x.settle();
        x.click(worksheetCell(kSectionLine, 3), 3);
        ASSERT_TRUE(waitUntil([] { return menuOpen(); }, 5000)) << boxText().toStdString();
        const QString caption = QString::fromLatin1(item);
        const QPoint point = Look<QPoint>([caption] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            for (QAction* a : menu->actions())
                if (a->text().remove(u'&') == caption) return menu->mapToGlobal(menu->actionGeometry(a).center());
            return QPoint(-1, -1);
        });
        ASSERT_GE(point.x(), 0) << item;
        x.click(point);
        ASSERT_TRUE(waitForWindow(QString::fromLatin1(screenName))) << activeWindow().toStdString() << " "
                                                                    << boxText().toStdString();
    }
};

}  // namespace koru::test
