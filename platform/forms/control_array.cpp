/*
 * Finds the numbered children of a screen by object name, and takes panels out of their layout so
 * that code can place them.
 */
#include "platform/forms/control_array.h"

#include <QLayout>
#include <QRegularExpression>
#include <QTabWidget>

#include <algorithm>

namespace koru::forms {

QList<int> ArrayIndexes(const QWidget* screen, const QString& base) {
    const QRegularExpression name(QStringLiteral("^%1_(\\d+)$").arg(QRegularExpression::escape(base)));
    QList<int> out;
    for (const QObject* child : screen->findChildren<QObject*>()) {
        const QRegularExpressionMatch m = name.match(child->objectName());
        // A number found on several children is listed once: "Box_10" and two of "Box_2" give 2,
        // 10, sorted as numbers.
        if (m.hasMatch() && !out.contains(m.captured(1).toInt())) out << m.captured(1).toInt();
    }
    std::sort(out.begin(), out.end());
    return out;
}

void DetachPanel(QWidget* panel) {
    QWidget* parent = panel->parentWidget();
    if (parent && parent->layout()) parent->layout()->removeWidget(panel);
    panel->adjustSize();
    panel->hide();
}

void PlacePanel(QWidget* panel, int leftTwips, int topTwips) {
    panel->adjustSize();
    // Fifteen twips make a pixel, so 300 becomes 20. A negative top is raised to 0; a negative
    // left is kept.
    panel->move(leftTwips / 15, std::max(0, topTwips / 15));
    panel->show();
    panel->raise();
}

void setTabEnabled(QTabWidget* tabs, int index, bool enabled) { tabs->setTabEnabled(index, enabled); }

}  // namespace koru::forms
