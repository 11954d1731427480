/*
 * Works out the instalment date for the chosen option, explains when none is worked out, and saves
 * the renewal-date rules. Choosing an option stores its code in gstrInstallOpt, asks the database
 * for a date over the period on the screen, and then lets the option and the transaction mode
 * override or lock the date box. The renewal part works on globals alone: CommitRenewalDateRules
 * brings them up to date before SaveRenewalDateInfo writes them.
 */
#include "newbusiness/GInfoInstall_cr.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/numbering.h"
#include "common/text/dates.h"
#include "common/text/fixedtext.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "newbusiness/ginfo_screen.h"
#include "platform/forms/columncombo.h"
#include "platform/forms/controls.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"

#include <QComboBox>
#include <QLineEdit>

namespace koru::GInfoML_cr {

namespace {

// The box's trimmed text when it holds a date; empty for the blank mask or a text that is none.
QString dateIn(const QLineEdit* box) {
    // Blank and unreadable texts both come back empty, so callers need only one test before they
    // use the date in a command.
    const QString text = TrimBlanks(GetDateText(box));
    return !IsDateBlank(text) && IsDate(text) ? text : QString();
}

// Unlike dateIn, this does not count an unreadable text as blank; it asks only whether something
// was entered.
bool holdsBlankMask(const QLineEdit* box) { return IsDateBlank(GetDateText(box)); }

void criticalBox(const QString& text) { forms::MsgBox(text, forms::vbCritical, gstrAppTitle); }

QString messages(qint32 first, qint32 second) { return GetMessageText(first) + "\r\n" + GetMessageText(second); }

}  // namespace

// For an entry that ends in several blanks and P, the last two characters are a blank and P;
// trimming gives P, and the padding stores it as P and a blank.
bool frmGInfoML_cmbInstallOption_Click_Core(GInfoScreen& s) {
    // The code stands behind the padded description; a one-character code keeps its blank.
    gstrInstallOpt = FixedWidth(TrimBlanks(TrimBlanks(s.cmbInstallOption->currentText()).right(2)), 2);
    // Opened first because an earlier choice may have locked the box; the rules at the end lock it
    // again where needed.
    s.txtInstallDate->setEnabled(true);
    QString start = dateIn(s.txtInceptDt);
    if (start.isEmpty()) return true;
    const QString end = dateIn(s.txtExpDt);
    if (end.isEmpty()) return true;
    const QString mode = TrimBlanks(gstrAppMode).toUpper().left(1);
    // In these modes the period starts at the endorsement's effective date, not at the inception;
    // without that date nothing is proposed.
    if (mode == u"O" || mode == u"X" || mode == u"E") {
        start = dateIn(s.txtEndorEffDt);
        if (start.isEmpty()) return true;
    }
    // A cancellation asks the database for no date and goes straight to the option's rules.
    if (mode != u"X") {
        const QStringList args = {QuotedText(gstrRefGroupCd), QuotedText(gstrProductCd), QuotedText(gstrInstallOpt),
                                  QuotedText(start), QuotedText(end)};
        forms::setMousePointer(forms::vbHourglass);
        QVector<QStringList> rows;
        const bool read = ReadCommandRows(QStringLiteral("cl_cr_install_date_newfet ") + args.join(u','), &rows);
        // The pointer is reset before the result is tested, so a failed read does not leave the
        // hourglass showing.
        forms::setMousePointer(forms::vbDefault);
        if (!read) return true;
        if (!rows.isEmpty() && !TrimBlanks(rows[0].value(0)).isEmpty())
            ShowServerDate(s.txtInstallDate, TrimBlanks(rows[0].value(0)));
    }
    const QString option = TrimBlanks(gstrInstallOpt);
    const bool newOrRenewal = mode == u"N" || mode == u"R";
    // These rules come after the database's proposal and win over it: for P and S a new policy or
    // renewal takes the expiry date, and any other mode locks the box.
    if (option == u"P" || option == u"S") {
        if (newOrRenewal)
            s.txtInstallDate->setText(s.txtExpDt->text());
        else
            s.txtInstallDate->setEnabled(false);
        return true;
    }
    if (option == u"V" && newOrRenewal) ClearDateText(s.txtInstallDate);
    if (mode == u"X" || mode == u"O") s.txtInstallDate->setEnabled(false);
    return true;
}

// The flag changes only when both dates of the period are filled in. With no inception, no product
// or a date still blank, the caller's value stands.
bool frmGInfoML_ProcessInstallDate_Core(GInfoScreen& s, qint16& installmentFlag) {
    if (holdsBlankMask(s.txtInceptDt)) return true;
    if (TrimBlanks(forms::ListText(s.cmbProdList)).isEmpty()) {
        criticalBox(messages(787, 786));
        return true;
    }
    // This mode looks at the endorsement's effective date in place of the inception.
    if (gstrAppMode == u"ES") {
        if (!holdsBlankMask(s.txtEndorEffDt) && !holdsBlankMask(s.txtExpDt)) {
            criticalBox(messages(604, 786));
            installmentFlag = 0;
        }
        return true;
    }
    if (!holdsBlankMask(s.txtInceptDt) && !holdsBlankMask(s.txtExpDt)) {
        criticalBox(gstrAppMode.toUpper() == u"NS" ? GetMessageText(604) : messages(604, 786));
        installmentFlag = 0;
    }
    return true;
}

// The values are passed by position, so their order here is part of the call: moving one would put
// it into another parameter.
bool SaveRenewalDateInfo() {
    const auto text = [](const QString& v) { return SQL_FormatValue(v, 1); };
    const auto number = [](const QString& v) { return SQL_FormatValue(v, 2); };
    const QStringList head = {
        text(gstrRefNo),         text(gstrWipIterNo),        text(gstrPolicyIssOffCd),    text(gstrPolicyNo),
        number(QString::number(glCertNo)), text(gstrRenewalCertNo), number(QString::number(glEndorNo)),
        text(gstrAppMode),       number(gstrRnwRenewedCt),   number(gstrRnwDecMaxDaysLeft), number(gstrRnwRenewal1Notice),
        number(gstrRnwRenewal2Notice), number(gstrRnwRenewal3Notice), number(gstrRnwGraceCt), number(gstrRnwAutoLapse),
        number(gstrRnwFinalLapse), text(TrimBlanks(gstrNewChangeInd))};
    const QStringList tail = {text(gstrSrcSysID), text(gstrEnsureUserID)};
    return SendCommandAccepted(QStringLiteral("exec cl_cr_tprnw_pru ") + head.join(QStringLiteral(", ")) + u',' +
                               tail.join(QStringLiteral(", ")));
}

bool CommitRenewalDateRules() {
    // The save writes whatever the globals hold, so the reload must come first. If the rules were
    // loaded for one product and the user then chose another, saving first would store the former
    // product's rules with the policy.
    if (gstrProductCd != gstrRnwProductCd) LoadRenewalRules();
    return SaveRenewalDateInfo();
}

}  // namespace koru::GInfoML_cr
