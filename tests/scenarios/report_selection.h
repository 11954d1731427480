#pragma once
// What the scenarios of the report selection share: the way from the main menu to it, its
// entries where a user clicks them, and the boxes and labels of the screens it opens.

#include "tests/scenarios/scenario_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace koru::test {

class ReportSelectionScenario : public ScenarioTest {
protected:
    // Where a user clicks on an entry of the report selection, by its name.
    QPoint entry(const QString& name) {
        return Look<QPoint>([&] {
            auto* list = qobject_cast<QTreeWidget*>(control("frmCHNCReports", "lstReports"));
            if (!list) return QPoint(-1, -1);
            const auto found = list->findItems(name, Qt::MatchExactly, 1);
            if (found.isEmpty()) return QPoint(-1, -1);
            list->scrollToItem(found.first());
            return list->viewport()->mapToGlobal(list->visualItemRect(found.first()).center());
        });
    }
    QString text(const QString& screenName, const QString& controlName) {
        return Look<QString>([&] {
            QWidget* c = control(screenName, controlName);
            if (auto* box = qobject_cast<QLineEdit*>(c)) return box->text();
            if (auto* label = qobject_cast<QLabel*>(c)) return label->text();
            return QString();
        });
    }
    void typeInto(const QString& screenName, const QString& boxName, const QString& typed) {
        clickInto(screenName, boxName);
        x.key("a", {"Control"});
        x.type(typed);
    }
    // From the main menu to the report selection.
    void openReportSelection() {
        ASSERT_NO_FATAL_FAILURE(signOnToMainMenu());
        clickOn("frmMain", "cmdGenRpt");
        ASSERT_TRUE(waitForWindow("frmCHNCReports")) << activeWindow().toStdString() << " " << boxText().toStdString();
    }
    // An entry of the report selection double-clicked, up to the screen it opens.
    void openEntry(const QString& name, const QString& screenName) {
        const QPoint at = entry(name);
        ASSERT_GE(at.x(), 0) << name.toStdString();
        x.doubleClick(at);
        ASSERT_TRUE(waitForWindow(screenName)) << activeWindow().toStdString() << " " << boxText().toStdString();
    }
};

}  // namespace koru::test
