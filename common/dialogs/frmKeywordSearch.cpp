/*
 * Turns the Qt events of the keyword dialog into calls to KeywordSearch_cr. The first showing
 * loads the list in showEvent; activation follows in setVisible and sets m_bActivated, from which
 * point the event filter reports focus changes of the search box. Esc is taken in the event filter
 * when a child widget gets the key, and in keyPressEvent when it arrives at the form itself.
 */
#include "common/dialogs/frmKeywordSearch.h"

#include "common/dialogs/KeywordSearch_cr.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"

#include <QKeyEvent>

namespace koru {

frmKeywordSearch::frmKeywordSearch(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    forms::bind(cmdFind, &QPushButton::clicked, [this] { return KeywordSearch_cr::cmdFind_Click_Core(*this); });
    forms::bind(cmdSelect, &QPushButton::clicked, [this] { return KeywordSearch_cr::cmdSelect_Click_Core(*this); });
    // This signal also comes when the selection moves by keyboard or from code, so cmdSelect
    // follows those changes too and not just clicks.
    forms::bind(ListBuffer, &QListWidget::itemSelectionChanged,
                [this] { return KeywordSearch_cr::ListBuffer_Click_Core(*this); });
    forms::bind(ListBuffer, &QListWidget::itemDoubleClicked,
                [this] { return KeywordSearch_cr::ListBuffer_DblClick_Core(*this); });
    forms::onKeyPress(TextToSearch, [this](qint16& keyAscii) {
        forms::RunEvent({}, [&] { return KeywordSearch_cr::TextToSearch_KeyPress_Core(*this, keyAscii); });
    });
    forms::onKeyPress(ListBuffer, [this](qint16& keyAscii) {
        forms::RunEvent({}, [&] { return KeywordSearch_cr::ListBuffer_KeyPress_Core(*this, keyAscii); });
    });
    // The form sees Esc before its controls.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

void frmKeywordSearch::KeywordSearch(QWidget* list, const QString& text) {
    // Returns only when the modal showing is over; by then a choice has already been set in the
    // caller's list.
    forms::RunEvent({}, [&] { return KeywordSearch_cr::KeywordSearch(*this, list, text); });
}

void frmKeywordSearch::showEvent(QShowEvent* event) {
    if (!loaded_) {
        loaded_ = true;
        // m_source must be set by now, as the load step copies the caller's entries from it.
        // KeywordSearch does so before it shows the form.
        forms::RunEvent({}, [this] { return KeywordSearch_cr::Form_Load_Core(*this); });
    }
    QDialog::showEvent(event);
}

void frmKeywordSearch::setVisible(bool visible) {
    QDialog::setVisible(visible);
    // After the dialog has given its first control the focus, so that the caret placed here stays.
    if (visible) forms::RunEvent({}, [this] { return KeywordSearch_cr::Form_Activate_Core(*this); });
}

void frmKeywordSearch::keyPressEvent(QKeyEvent* event) {
    // Any key but Esc becomes 0 and skips the handler.
    qint16 key = qint16(event->key() == Qt::Key_Escape ? 27 : 0);
    if (key) forms::RunEvent({}, [&] { return KeywordSearch_cr::Form_KeyDown_Core(*this, key); });
    // Enter never presses a button of its own accord.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(event);
}

// Runs before the watched widget sees the event. Esc is held back; a focus change to the search
// box, such as by Tab, selects its text and then goes on to the box as usual.
bool frmKeywordSearch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        qint16 key = 27;
        forms::RunEvent({}, [&] { return KeywordSearch_cr::Form_KeyDown_Core(*this, key); });
        // The handler zeroes the key when it has hidden the form, so this yields true and ends the
        // event here.
        return key == 0;
    }
    // Coming back to the window is no new focus for the box (the old runtime raised none).
    if (watched == TextToSearch && event->type() == QEvent::FocusIn && m_bActivated &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        forms::RunEvent({}, [this] { return KeywordSearch_cr::TextToSearch_GotFocus_Core(*this); });
    return QDialog::eventFilter(watched, event);
}

}  // namespace koru
