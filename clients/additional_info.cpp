/*
 * Moves values between the boxes of a client's additional-information screens and the client
 * record, in both directions. The readers give a blank box its default and otherwise convert its
 * content; success comes back as the result and the value through a pointer, so a caller can stop
 * at the first refused box. The view-only test and the lock serve a client that may only be looked
 * at.
 */
#include "clients/additional_info.h"

#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/ui/formutil.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/msgbox.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace koru {

namespace {

// Returns false together with the message and the focus, so that a reader can refuse in one step
// and leave its output as it was.
bool refuse(QLineEdit* box, qint32 message) {
    forms::MsgBox(GetMessageText(message), forms::vbExclamation | forms::vbOKOnly, gstrAppTitle);
    box->setFocus();
    return false;
}

}  // namespace

void ChooseListCode(QComboBox* list, const QString& code, qint16 width) {
    const QString wanted = TrimBlanks(code);
    list->setCurrentIndex(wanted.isEmpty() ? -1 : FindListIndexByPaddedCode(list, wanted, width));
}

QString ChosenListCode(const QComboBox* list, qint16 width) {
    return list->currentIndex() < 0 ? QString() : ListEntryCode(list->currentText(), width);
}

bool ClientAdditionalInfoViewOnly() { return !gbRightCreateClient || giClientMode == 0; }

void LockAdditionalInfo(QDialog* screen, QPushButton* ok, QPushButton* cancel) {
    // The general lock comes first, so that Cancel is usable whatever the lock did to it.
    SetFormReadOnly(screen);
    ok->setEnabled(false);
    cancel->setEnabled(true);
}

void ShowAmountBox(QLineEdit* box, Currency amount) {
    box->setText(amount.isZero() ? QString() : StandardText(amount));
}

bool ReadAmountBox(QLineEdit* box, Currency* amount) {
    const QString text = TrimBlanks(box->text());
    if (text.isEmpty()) {
        *amount = Currency();
        return true;
    }
    const std::optional<Currency> value = AmountOf(text);
    if (!value) return refuse(box, kMsgAmountRequired);
    *amount = *value;
    return true;
}

bool ReadWholeNumberBox(QLineEdit* box, QString* number) {
    const QString text = TrimBlanks(box->text());
    if (text.isEmpty()) {
        *number = QStringLiteral("0");
        return true;
    }
    bool ok = false;
    // Goes through a number to normalise the text: "007" is stored as "7", while "1.5" and "-3"
    // are refused.
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < 0) return refuse(box, kMsgWholeNumberRequired);
    *number = QString::number(value);
    return true;
}

bool ReadDateBox(forms::DateEdit* box, QString* date) {
    if (IsDateBlank(box->text())) {
        *date = BlankDateValue();
        return true;
    }
    if (!ValidateDateControl(box)) {
        box->setFocus();
        return false;
    }
    *date = GetDateText(box);
    return true;
}

}  // namespace koru
