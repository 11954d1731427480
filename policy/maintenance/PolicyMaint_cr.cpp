/*
 * Loads a policy for a mid-term change of its producer, M-agent and additional producer, checks
 * the entries and sends the change. The load fills the boxes and keeps the values found in
 * mLoaded; OK compares the boxes with them, turns the differences into a one-character change code
 * and sends one of two server commands with it. The work number and the mode flags are held in
 * globals, so the order in which they are set, used and cleared matters. OK and Cancel both reset
 * the flags before they unload the screen.
 */
#include "policy/maintenance/PolicyMaint_cr.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/numbering.h"
#include "common/services/producer_record.h"
#include "common/services/wipmaint.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/editgrid.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "policy/maintenance/frmPolicyMaint.h"
#include "policy/maintenance/policy_maint_roles.h"
#include "producers/producer_load.h"
#include "shell/rights.h"

namespace koru::PolicyMaint_cr {

namespace {

constexpr qint32 kMsgCommission = 599;
constexpr qint32 kMsgAfterExpiry = 1541;
constexpr qint32 kMsgBadEffectiveDate = 1545;
constexpr qint32 kMsgBeforeInception = 1715;
constexpr qint32 kMsgNothingChanged = 1754;
constexpr qint32 kMsgSameProducer = 1767;

// Stops the click: the message, then the focus on the control to put right.
bool refuse(QWidget* control, qint32 message, int style = forms::vbCritical, const QString& title = gstrAppTitle) {
    forms::MsgBox(GetMessageText(message), style, title);
    control->setFocus();
    return false;
}

bool percentOutOfRange(Currency c) { return c > Currency::fromWhole(100) || c < Currency(); }

// The commission box of a role not filled in for its producer: 599.
bool commissionFault(const RoleBoxes& b) {
    if (!AmountOf(b.commission->text())) return true;
    return b.percent->isChecked() && percentOutOfRange(CommissionOf(b));
}

// Both change commands take this list by position: 14 arguments, with the change code sixth and
// the date seventh. The date goes in as given, so the caller must pass a finished SQL literal.
QString changeArguments(frmPolicyMaint& s, const QString& code, const QString& date) {
    const RoleBoxes p = Boxes(s, kProducer), m = Boxes(s, kMAgt), a = Boxes(s, kAddlProducer);
    const auto number = [](const RoleBoxes& b) { return SQL_FormatValue(CommissionOf(b).toShortText(), 2); };
    return QStringList{QuotedText(gstrRefNo),
                       QuotedText(gstrWipIterNo),
                       QuotedText(gstrPolicyIssOffCd),
                       SQL_FormatValue(p.number->text(), 1),
                       SQL_FormatValue(m.number->text(), 1),
                       QuotedText(code),
                       date,
                       SQL_FormatValue(TypeOf(p), 1),
                       number(p),
                       SQL_FormatValue(TypeOf(m), 1),
                       number(m),
                       SQL_FormatValue(a.number->text(), 1),
                       SQL_FormatValue(TypeOf(a), 1),
                       number(a)}
        .join(u',');
}

// OK and Cancel both end here. A gbResumeWip left on would make the next load skip the new work
// number and lay resumed values over the policy's.
void endMaintenance() {
    gbOneTimeEndt = false;
    gbPolicyMaintMode = false;
    gbResumeWip = false;
}

}  // namespace

QString RoleLetter(int role) {
    // The role is the index, so the letters must stay in the order of Role and a caller may pass
    // only 0 to 2.
    static const char* const letters[] = {"L", "F", "D"};
    return QString::fromLatin1(letters[role]);
}

QString ChangeCode(bool producer, bool magt, bool addl) {
    // The widest combinations are tested first. Were the single roles tested earlier, a change of
    // producer and M-agent would give "L" instead of "B" and lose the M-agent.
    if (producer && magt && addl) return QStringLiteral("A");
    if (producer && magt) return QStringLiteral("B");
    // Producer and additional producer have a code of their own: "F" would say the M-agent.
    if (producer && addl) return QStringLiteral("C");
    if (magt && addl) return QStringLiteral("G");
    if (producer) return QStringLiteral("L");
    if (magt) return QStringLiteral("F");
    if (addl) return QStringLiteral("D");
    return QStringLiteral(" ");
}

bool RoleChanged(const frmPolicyMaint& s, int role) {
    const RoleBoxes b = Boxes(s, role);
    const frmPolicyMaint::Loaded& l = s.mLoaded[size_t(role)];
    // The name is not compared, and the number is compared as it stands in the box, blanks
    // included. The loaded participation is a whole number and is made a Currency before the
    // comparison.
    return ParticipationOf(b) != Currency::fromWhole(l.participation) || b.number->text() != l.number ||
           CommissionOf(b) != l.commission || TypeOf(b) != l.type;
}

bool frmPolicyMaint_Form_Load_Core(frmPolicyMaint& s) {
    CenterForm(&s);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    forms::setMousePointer(forms::vbDefault);
    if (!gbResumeWip) {
        gstrRefNo = TrimBlanks(GenerateNumber(QStringLiteral("WIP")));
        gstrWipIterNo = QStringLiteral("1");
    }
    // The fixed values after the renewal certificate are the call's form; the server reads the
    // policy's own dates.
    const QString load = "Execute cl_chl_midterm_load " +
                         QStringList{QuotedText(gstrRefNo), QuotedText(gstrWipIterNo), QuotedText(gstrPolicyIssOffCd),
                                     QuotedText(gstrPolicyNo), QString::number(glCertNo),
                                     QuotedText(gstrRenewalCertNo), QStringLiteral("'000000'"),
                                     QString::number(glEndorNo), QStringLiteral("'06/01/1997'"),
                                     QStringLiteral("'06/01/1997'"), QStringLiteral("0")}
                             .join(u',');
    QVector<QStringList> rows;
    s.mbLoaded = !gstrRefNo.isEmpty() && ReadAcceptedCommandRows(load, &rows);
    if (s.mbLoaded && !rows.isEmpty()) {
        const QStringList& r = rows.first();
        const auto column = [&r](int c) { return TrimBlanks(r.value(c - 1)); };
        ShowServerDate(s.txtPolicyInception, column(1));
        ShowServerDate(s.txtPolicyExpiration, column(2));
        s.txtProduct->setText(column(3));
        s.txtClientName->setText(column(4));
        s.txtClientNo->setText(column(5));
        for (int role = kProducer; role <= kAddlProducer; ++role) {
            const RoleBoxes b = Boxes(s, role);
            // Each role has four columns: number, name, commission and type. The producer starts
            // at 6, the M-agent at 6 + 4 * 1 = 10 and the additional producer at 14.
            const int first = 6 + 4 * role;
            b.number->setText(column(first));
            b.name->setText(column(first + 1));
            b.commission->setText(CommissionText(column(first + 2)));
            if (column(first + 3) != u"A") b.percent->setChecked(true);
            else b.amount->setChecked(true);
        }
    }
    // The failed load told why; its screen sends nothing.
    s.cmdOK->setEnabled(s.mbLoaded);
    // The values are kept before the resumed ones are laid over them, so that RoleChanged sees a
    // resumed producer or M-agent as a change against the policy.
    for (int role : {kProducer, kMAgt}) KeepLoaded(s, role);
    if (gbResumeWip) {
        if (gdtMaintInceptionDt.isValid()) s.txtPolicyInception->setText(DateToText(gdtMaintInceptionDt));
        OverlayResumed(Boxes(s, kProducer), gstrMaintProducerNo, gstrMaintProducerName, gstrMaintProducerComm);
        OverlayResumed(Boxes(s, kMAgt), gstrMaintMAgtNo, gstrMaintMAgtName, gstrMaintMAgtComm);
    }
    s.txtWipNo->setText(gstrRefNo);
    s.txtPolicyNo->setText(gstrPolicyNo);
    s.txtCertNo->setText(QString::number(glCertNo));
    s.txtRenlCertNo->setText(gstrRenewalCertNo);
    // Copied after the resumed inception is in place. An effective date left as it is therefore
    // equals the inception, and OK takes the clerical path.
    s.txtEffectiveDate->setText(s.txtPolicyInception->text());
    return true;
}

// Checks run from the dates to the roles and stop at the first fault; nothing is sent until all
// have passed.
bool frmPolicyMaint_cmdOK_Click_Core(frmPolicyMaint& s) {
    if (!s.mbLoaded) return false;
    if (!ValidateDateControl(s.txtEffectiveDate) || IsDateBlank(s.txtEffectiveDate->text()))
        return refuse(s.txtEffectiveDate, kMsgBadEffectiveDate);
    if (DateControlIsAfter(s.txtEffectiveDate, s.txtPolicyExpiration))
        return refuse(s.txtEffectiveDate, kMsgAfterExpiry, forms::vbOKOnly, QString());
    if (DateControlIsAfter(s.txtPolicyInception, s.txtEffectiveDate))
        return refuse(s.txtEffectiveDate, kMsgBeforeInception, forms::vbOKOnly, QString());
    if (!AmountOf(s.txtProducerComm->text())) return refuse(s.txtProducerComm, kMsgCommission);
    if (TrimBlanks(s.txtMAgtNo->text()) == TrimBlanks(s.txtProducerNo->text()))
        return refuse(s.txtMAgtNo, kMsgSameProducer);
    if (s.optProducerPercent->isChecked() && percentOutOfRange(CommissionOf(Boxes(s, kProducer))))
        return refuse(s.txtProducerComm, kMsgCommission);
    for (int role : {kMAgt, kAddlProducer}) {
        const RoleBoxes b = Boxes(s, role);
        if (!TrimBlanks(b.number->text()).isEmpty() && commissionFault(b)) return refuse(b.commission, kMsgCommission);
    }

    // Equal dates mean the change applies from the start of the policy, which has a command of its
    // own; a later date goes as a mid-term change.
    const bool clerical = DateControlsEqual(s.txtEffectiveDate, s.txtPolicyInception);
    const QString code = ChangeCode(RoleChanged(s, kProducer), RoleChanged(s, kMAgt), RoleChanged(s, kAddlProducer));
    // A resumed change goes on even when nothing differs, and then sends " " as its code.
    if (code == u" " && !gbResumeWip) {
        forms::MsgBox(GetMessageText(kMsgNothingChanged), forms::vbInformation, gstrAppTitle);
        return false;
    }
    const QString command =
        clerical ? "Execute cl_chl_midterm_clerical_err " +
                       changeArguments(s, code, SqlDateLiteralFromControl(s.txtPolicyInception))
                 : "Execute cl_chl_midterm_change_prod " +
                       changeArguments(s, code, SqlDateLiteralFromControl(s.txtEffectiveDate));
    // A refused change or participation told the user why: no Save/Quote/Bind on it.
    if (!SendCommandAccepted(command)) return false;
    // Participations follow only an accepted change. A refusal of either returns before the flags
    // are set and leaves the screen open.
    if (!InsertProducerParticipation(&s)) return false;

    // Both flags are on while the next screen is shown and go off once it has closed, so they must
    // be set before ShowModal and cleared after it.
    gbOneTimeEndt = true;
    gbPolicyMaintMode = true;
    if (QWidget* bind = LoadScreen(QStringLiteral("frmMLSaveQuoteBind"))) forms::ShowModal(bind);
    RefreshMainMenuRights();
    endMaintenance();
    forms::Unload(&s);
    return true;
}

bool frmPolicyMaint_cmdCancel_Click_Core(frmPolicyMaint& s) {
    forms::setMousePointer(forms::vbHourglass);
    RefreshMainMenuRights();
    // The work number comes from the box, the iteration from the global, so both may be cleared
    // only after the undo has been sent.
    const QString wip = TrimBlanks(s.txtWipNo->text());
    // The screen closes either way; a work copy the server kept is told by its message.
    if (!wip.isEmpty()) SendCommandAccepted("Exec cl_cr_m2w_undo " + QuotedText(wip) + ", " + QuotedText(gstrWipIterNo));
    gstrRefNo.clear();
    gstrWipIterNo.clear();
    s.txtWipNo->clear();
    forms::setMousePointer(forms::vbDefault);
    endMaintenance();
    forms::Unload(&s);
    return true;
}

bool ProducerNo_KeyPress_Core(frmPolicyMaint& s, int role, qint16& KeyAscii) {
    // With OK as the default button Enter would press it, so it gives up that role while a number
    // is typed and takes it back at the end of the Enter branch.
    s.cmdOK->setDefault(false);
    if (KeyAscii == 8) return true;
    if (KeyAscii != 13) {
        if (KeyAscii < '0' || KeyAscii > '9') KeyAscii = 0;
        return true;
    }
    const RoleBoxes b = Boxes(s, role);
    gstrSelProducerCd = TrimBlanks(b.number->text());
    if (!gstrSelProducerCd.isEmpty()) {
        gstrProducerMode = QStringLiteral("M");
        // The code and mode are set before the call. A failed lookup clears the number and leaves
        // the name; a blank number is not looked up.
        if (LoadProducerRecord())
            b.name->setText(RTrimBlanks(gProducerMain.LastName) + QStringLiteral(", ") +
                            RTrimBlanks(gProducerMain.FirstName));
        else
            b.number->clear();
    }
    s.cmdOK->setDefault(true);
    return true;
}

bool ProducerName_KeyPress_Core(frmPolicyMaint& s, int role, qint16& KeyAscii) {
    const RoleBoxes b = Boxes(s, role);
    gstrSearchKey = QString(QChar(KeyAscii));
    // The mode must match the record read after the search: "A" goes with gProducerAddl, "M" with
    // gProducerMain.
    gstrProducerMode = role == kAddlProducer ? QStringLiteral("A") : QStringLiteral("M");
    if (QWidget* search = LoadScreen(gfrmProducerSearch, QStringLiteral("ProducerSearch"))) forms::ShowModal(search);
    const ProducerRecord& record = role == kAddlProducer ? gProducerAddl : gProducerMain;
    // The record is read however the search closed. Without a code in it both boxes are emptied.
    const QString code = TrimBlanks(record.ProducerCd);
    b.number->setText(code);
    if (code.isEmpty()) {
        b.name->clear();
    } else {
        const QString second = RTrimBlanks(record.FirstName);
        b.name->setText(RTrimBlanks(record.LastName) + (second.isEmpty() ? QString() : QStringLiteral(", ") + second));
    }
    // The key has served as search text, so it must not also land in the box.
    KeyAscii = 0;
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool txtEffectiveDate_LostFocus_Core(frmPolicyMaint& s) {
    if (!IsDate(s.txtEffectiveDate->text())) return true;
    for (QWidget* w : std::initializer_list<QWidget*>{s.optProducerPercent, s.txtProducerComm, s.lblProducerComm,
                                                      s.optMAgtPercent})
        w->setEnabled(true);
    // Must follow the loop, which has just enabled this option; without an M-agent name it goes
    // off again.
    if (TrimBlanks(s.txtMAgtName->text()).isEmpty()) s.optMAgtPercent->setEnabled(false);
    return true;
}

}  // namespace koru::PolicyMaint_cr
