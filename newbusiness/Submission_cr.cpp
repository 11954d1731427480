/*
 * Lets the user pick an existing submission by number and hands it back to the caller. Display
 * sets the screen up, runs it modally and moves out the submission that OK left in mobjSubmission;
 * Cancel leaves none. The screen has a number mode and a criteria mode, and each switch enables,
 * colours and empties the controls to suit. OK retrieves through the gateway given at set-up and
 * closes the dialog only for a submission that was read and is not of status "K".
 */
#include "newbusiness/Submission_cr.h"

#include "common/text/messages.h"
#include "newbusiness/frmSubmission.h"
#include "platform/forms/controls.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "platform/forms/runtime_error.h"
#include "platform/gateways/gateways.h"

#include <QGuiApplication>
#include <QScreen>

#include <optional>

namespace koru::Submission_cr {

namespace {

constexpr qint32 kMsgNoNumber = 1888, kMsgIssued = 1897, kMsgIssuedNumber = 1898, kMsgNotShown = 1900;
constexpr long kObjectNotLoaded = 405;

// The number between the "#" signs of a tag; 0 without them.
qint32 tagNumber(const QString& tag) {
    // "#120#" gives 120. The size test keeps a lone "#" from counting as both its opening and
    // closing sign, and text between the signs that is no number gives 0.
    if (tag.size() < 2 || !tag.startsWith(u'#') || !tag.endsWith(u'#')) return 0;
    return tag.mid(1, tag.size() - 2).toInt();
}

bool hasLabelTag(const QString& tag) { return tag.size() >= 2 && tag.startsWith(u'#') && tag.endsWith(u'#'); }

// Paints a control in its own palette's button colour, converted to the colour form setBackColor
// takes, so that a field out of use looks greyed.
void setButtonFace(QWidget* w) { forms::setBackColor(w, forms::BgrFromColor(w->palette().color(QPalette::Button))); }

void clearResults(frmSubmission& s) { s.lvwSubSelect->clear(); }

void applyLabels(frmSubmission& s, const clsLabelSource& objLabel) {
    // The title is replaced only when the form carries a label tag. The controls below differ:
    // GetLabel returns an empty text for an untagged one, and that becomes its caption.
    if (const QString tag = forms::Tag(&s); hasLabelTag(tag)) s.setWindowTitle(objLabel.Fetch(tagNumber(tag)));
    for (QWidget* c : std::initializer_list<QWidget*>{s.cmdCancel, s.cmdClear, s.cmdOK, s.cmdSelect, s.lblClientName,
                                                     s.lblDBNumber, s.lblOfficeCd, s.lblProdName, s.lblStatus,
                                                     s.lblSubNum, s.lblType, s.optNew, s.optRenew, s.optSubCrit,
                                                     s.optSubNum})
        forms::setCaption(c, GetLabel(c, objLabel));
    // Column tags match columns by position. value(i) gives an empty text when the list is shorter
    // than the columns, so those headers keep their text.
    const QStringList tags = s.lvwSubSelect->property("columnTags").toStringList();
    for (int i = 0; i < s.lvwSubSelect->columnCount(); ++i)
        if (hasLabelTag(tags.value(i))) s.lvwSubSelect->headerItem()->setText(i, objLabel.Fetch(tagNumber(tags[i])));
}

void centre(QWidget& w) {
    const QScreen* screen = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    // Adds the screen's own origin, which matters on a second monitor. On an area 1920 wide
    // starting at x = 1920, a window 800 wide goes to 1920 + 560 = 2480.
    w.move(area.x() + (area.width() - w.width()) / 2, area.y() + (area.height() - w.height()) / 2);
}

}  // namespace

QString GetLabel(const QWidget* control, const clsLabelSource& objLabel) {
    const QString tag = forms::Tag(control);
    return hasLabelTag(tag) ? objLabel.Fetch(tagNumber(tag)) : QString();
}

void SetUp(frmSubmission& s, const clsMessageSource& objMessage, const clsLabelSource& objLabel,
           gateways::SubmissionGateway* objConnection) {
    // Only the addresses are kept, so both sources and the connection must outlive the use of the
    // screen.
    s.mobjMessage = &objMessage;
    s.mobjLabel = &objLabel;
    s.mobjConnection = objConnection;
    // Drops a submission left from an earlier showing, so a later Cancel cannot hand it back.
    s.mobjSubmission.reset();
    applyLabels(s, objLabel);
    centre(s);
    s.cboStatus->clear();
    // "ALL" has to stay first: number mode and Clear both return the list to index 0.
    s.cboStatus->addItems({QStringLiteral("ALL"), QStringLiteral("K"), QStringLiteral("Q"), QStringLiteral("W")});
    s.optSubCrit->setEnabled(false);
    SelectSubmissionNum(s);
}

std::shared_ptr<clsOrvaneSubmission> Display(frmSubmission& s, const clsMessageSource& objMessage,
                                             const clsLabelSource& objLabel,
                                             gateways::SubmissionGateway* objConnection) {
    try {
        SetUp(s, objMessage, objLabel, objConnection);
        forms::ShowModal(&s);
        // Moving empties the screen's own pointer, so the caller becomes the holder. After Cancel
        // the pointer is already null, and so is the result.
        return std::move(s.mobjSubmission);
    } catch (const RuntimeError& e) {
        if (e.number() == kObjectNotLoaded) forms::MsgBox(objMessage.Fetch(kMsgNotShown), forms::vbOKOnly);
        else objMessage.DisplayOK(qint32(e.number()), &e, e.source());
        return nullptr;
    }
}

// Serves both the set-up and the click on the option. It sets no focus, because during set-up the
// screen is not yet shown; optSubNum_Click does that itself.
void SelectSubmissionNum(frmSubmission& s) {
    s.fraSelect->setEnabled(false);
    for (QLineEdit* t : {s.txtClientName, s.txtDBNumber, s.txtProdName, s.txtOfficeCd}) {
        t->clear();
        setButtonFace(t);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{s.optRenew, s.optNew, s.cmdSelect, s.cmdClear})
        w->setEnabled(false);
    s.cboStatus->setCurrentIndex(0);
    setButtonFace(s.cboStatus);
    clearResults(s);
    s.lvwSubSelect->setEnabled(false);
    setButtonFace(s.lvwSubSelect);
    s.cmdOK->setEnabled(true);
    s.txtSubNumber->setEnabled(true);
    forms::setBackColor(s.txtSubNumber, forms::kColorWhite);
}

bool cmdOK_Click(frmSubmission& s) {
    QString number;
    try {
        if (s.optSubNum->isChecked()) {
            if (s.txtSubNumber->text().isEmpty()) {
                forms::MsgBox(s.mobjMessage ? s.mobjMessage->Fetch(kMsgNoNumber) : QString(), forms::vbOKOnly);
                s.txtSubNumber->setFocus();
                return false;
            }
            number = s.txtSubNumber->text().trimmed();
        }
        s.mobjSubmission = std::make_shared<clsOrvaneSubmission>();
        forms::setMousePointer(forms::vbHourglass);
        // Cleared before the retrieval, so that a true value afterwards means Cancel was pressed
        // while it ran.
        s.mbCancel = false;
    } catch (const RuntimeError& e) {
        forms::MsgBox("Error " + QString::number(e.number()) + "\r" + e.description(), forms::vbOKOnly);
        forms::setMousePointer(forms::vbDefault);
        return false;
    }
    // The error is kept rather than shown in the handler, so that a cancellation can be tested
    // first.
    std::optional<RuntimeError> failed;
    try {
        s.mobjSubmission->Retrieve(number, s.mobjConnection);
    } catch (const RuntimeError& e) {
        failed = e;
    }
    // Comes before the other outcomes for two reasons: a cancelled retrieval shows no error box,
    // and cmdCancel_Click has reset mobjSubmission, which the status test below would dereference.
    if (s.mbCancel) {
        forms::setMousePointer(forms::vbDefault);
        s.mobjSubmission.reset();
        return false;
    }
    if (failed) {
        forms::MsgBox(failed->description(), forms::vbOKOnly);
        forms::setMousePointer(forms::vbDefault);
        s.mobjSubmission.reset();
        return false;
    }
    // A submission of status "K" cannot be taken: the user sees why, with the number as typed, and
    // the dialog stays open for another one.
    if (s.mobjSubmission->Status == u"K") {
        forms::setMousePointer(forms::vbDefault);
        const clsMessageSource* m = s.mobjMessage;
        forms::MsgBox((m ? m->Fetch(kMsgIssued) : QString()) + "\r\n" + (m ? m->Fetch(kMsgIssuedNumber) : QString()) +
                          s.txtSubNumber->text(),
                      forms::vbOKOnly);
        s.mobjSubmission.reset();
        s.txtSubNumber->setFocus();
        return false;
    }
    forms::setMousePointer(forms::vbDefault);
    s.done(QDialog::Accepted);
    return true;
}

// Sets the flag as well as closing, because cmdOK_Click may still be waiting on its retrieval and
// reads the flag when that returns.
bool cmdCancel_Click(frmSubmission& s) {
    s.mbCancel = true;
    s.mobjSubmission.reset();
    s.done(QDialog::Rejected);
    return true;
}

// Empties the criteria but stays in criteria mode, with new business chosen again and OK off
// because the result list is now empty.
bool cmdClear_Click(frmSubmission& s) {
    for (QLineEdit* t : {s.txtClientName, s.txtDBNumber, s.txtProdName, s.txtOfficeCd}) t->clear();
    s.cboStatus->setCurrentIndex(0);
    s.optNew->setChecked(true);
    clearResults(s);
    s.cmdOK->setEnabled(false);
    s.txtClientName->setFocus();
    return true;
}

bool optSubNum_Click(frmSubmission& s) {
    SelectSubmissionNum(s);
    s.txtSubNumber->setFocus();
    return true;
}

bool optSubCrit_Click(frmSubmission& s) {
    // OK goes off on entering this mode, and SelectSubmissionNum turns it on again when the user
    // returns to the number.
    s.cmdOK->setEnabled(false);
    s.fraSelect->setEnabled(true);
    for (QLineEdit* t : {s.txtClientName, s.txtDBNumber, s.txtProdName, s.txtOfficeCd})
        forms::setBackColor(t, forms::kColorWhite);
    s.optRenew->setEnabled(true);
    s.optNew->setEnabled(true);
    s.optNew->setChecked(true);
    s.cmdSelect->setEnabled(true);
    s.cmdClear->setEnabled(true);
    forms::setBackColor(s.cboStatus, forms::kColorWhite);
    s.lvwSubSelect->setEnabled(true);
    forms::setBackColor(s.lvwSubSelect, forms::kColorWhite);
    s.txtClientName->setFocus();
    s.txtSubNumber->setEnabled(false);
    setButtonFace(s.txtSubNumber);
    return true;
}

}  // namespace koru::Submission_cr
