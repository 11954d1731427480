/*
 * Runs a dialog that asks one question, answered by text or by yes/no as m_bPromptForText selects.
 * Loading fills the controls from the screen's fields, so those must be set beforehand. The answer
 * travels in m_vAnswer, which OK and Cancel both overwrite before hiding the form, leaving it
 * readable afterwards.
 */
#include "common/dialogs/DocumentDialog_cr.h"

#include "common/dialogs/frmDocumentDialog.h"
#include "platform/forms/msgbox.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTextCursor>

namespace koru::DocumentDialog_cr {

bool Form_Load_Core(frmDocumentDialog& screen) {
    if (const QScreen* s = screen.screen() ? screen.screen() : QGuiApplication::primaryScreen()) {
        const QRect area = s->geometry();
        // Adding the area's origin keeps the form on its own monitor: x 1920, width 1000, form 400
        // gives 2220.
        screen.move(area.x() + (area.width() - screen.width()) / 2, area.y() + (area.height() - screen.height()) / 2);
    }
    screen.lblQuestion->setText(screen.m_strQuestion);
    screen.setWindowTitle(screen.m_strCaption);
    screen.txtDialog->setVisible(screen.m_bPromptForText);
    screen.fraOptions->setVisible(!screen.m_bPromptForText);
    // A Bool left in the answer would otherwise appear as the word "true" or "false".
    screen.txtDialog->setPlainText(screen.m_vAnswer.typeId() == QMetaType::Bool ? QString()
                                                                               : screen.m_vAnswer.toString());
    screen.cmdCancel->setEnabled(screen.m_bAllowNull);
    return true;
}

bool Form_Activate_Core(frmDocumentDialog& screen) {
    if (screen.txtDialog->isVisible()) {
        screen.txtDialog->setFocus(Qt::OtherFocusReason);
        screen.txtDialog->moveCursor(QTextCursor::End);
    }
    return true;
}

bool cmdOk_Click_Core(frmDocumentDialog& screen) {
    if (screen.m_bPromptForText) {
        screen.m_vAnswer = screen.txtDialog->toPlainText().trimmed();
        // Blanks alone trim to empty; the refusal leaves the form showing, with m_vAnswer already
        // replaced.
        if (screen.m_vAnswer.toString().isEmpty() && !screen.m_bAllowNull) {
            forms::MsgBox(QStringLiteral("Please type a value before continuing."), forms::vbExclamation,
                          screen.m_strCaption);
            return true;
        }
    } else {
        screen.m_vAnswer = screen.optYes->isChecked();
    }
    screen.hide();
    return true;
}

bool cmdCancel_Click_Core(frmDocumentDialog& screen) {
    // The empty answer keeps the type of its mode; for yes/no it equals No.
    screen.m_vAnswer = screen.m_bPromptForText ? QVariant(QString()) : QVariant(false);
    screen.hide();
    return true;
}

bool optYes_Click_Core(frmDocumentDialog& screen) {
    screen.m_vAnswer = true;
    return true;
}

bool optNo_Click_Core(frmDocumentDialog& screen) {
    screen.m_vAnswer = false;
    return true;
}

bool txtDialog_KeyPress_Core(frmDocumentDialog& screen, qint16& keyAscii) {
    // Backspace (8), blank (32) and point (46) pass with the digits; otherwise 'A' (65) becomes 0.
    const bool always = (keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8 || keyAscii == 32 || keyAscii == 46;
    if (!always && !screen.m_bAllowCharacters) keyAscii = 0;
    return true;
}

}  // namespace koru::DocumentDialog_cr
