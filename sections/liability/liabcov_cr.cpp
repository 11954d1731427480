/*
 * Fills the branch, tariff and class lists, selects the stored codes in them and writes the user's
 * choice back to the coverage's extension row. List entries are texts padded to a fixed width with
 * the code at the end, and the save cuts the codes back out of the chosen text, so the filling,
 * the lookup and the cutting must agree on that layout. Classes depend on the tariff and are
 * refilled whenever it changes. The object numbers are copied to the form at load and used for
 * both the read and the save.
 */
#include "sections/liability/liabcov_cr.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/named.h"
#include "platform/forms/pointer.h"
#include "sections/liability/frmliabcov.h"
#include "worksheet/gridrow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVector>

#include <utility>

namespace koru::liabcov_cr {

namespace {

constexpr qint32 kMsgTariffMissing = 1322;
constexpr qint32 kMsgBranchMissing = 1323;
// Each width is used both to build a list and to find a code in it again; a different value in one
// of the places would break the lookup.
constexpr qint16 kBranchWidth = 50;
constexpr qint16 kTariffWidth = 60;
constexpr qint16 kClassWidth = 50;

const QString kBranchList = QStringLiteral("CASUALTY-PROFESSION-STAT-CODE");
const QString kTariffList = QStringLiteral("GERMAN-TARRIFF-CODE");
const QString kClassList = QStringLiteral("CAS-WAGNIS-CODE");

QString majorLine() { return TrimBlanks(gstrMajorlineCd); }
// Decides both whether the branch list is filled and whether OK insists on a branch, so a user is
// not asked for a code from a list that was left unfilled.
bool branchOffered() { return majorLine() == u"03" || majorLine() == u"19"; }

// Enquiry, a cancellation, or an endorsement that changes no cover: the codes are shown only.
bool liabcovViewOnly() {
    const QString letter = gstrAppMode.left(1).toUpper();
    const QString change = TrimBlanks(gstrEndtTypeCd);
    return letter == u"Q" || letter == u"X" || (letter == u"E" && (change == u"80" || change == u"81"));
}

// The code is the tail of the entry: one ending in " 07" gives "07", and one ending in " 7" gives
// "7" once the blank is trimmed.
QString chosenTariff(const frmliabcov& s) { return TrimBlanks(forms::ListText(s.cbotariffcode)).right(2).trimmed(); }
QString chosenBranch(const frmliabcov& s) { return forms::ListText(s.Cbocombranch).right(1).trimmed(); }
// A class entry's code is the class's four characters and its tariff's two.
QString chosenClass(const frmliabcov& s) {
    // An entry ending in "123407" gives "123407" from the right and then "1234"; the trailing "07"
    // is the tariff.
    return TrimBlanks(forms::ListText(s.Cbohukclass)).right(6).left(4).trimmed();
}

void fillClasses(frmliabcov& s, const QString& tariff) {
    s.treftab_tcombtab_read(kClassList, s.Cbohukclass, kClassWidth, tariff, QStringLiteral("tcombtab"));
}

}  // namespace

bool frmliabcov_Form_Load_Core(frmliabcov& s) {
    forms::HourglassPointer hourglass;
    WriteTraceLine(s.windowTitle());
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    s.adjustSize();
    // The rating screen may not be loaded. Then the dialog is centred, and header boxes without a
    // source keep their text.
    const QWidget* rating = forms::loadedScreen(QStringLiteral("frmNewRate"));
    if (rating) PlaceFormAtBottomOf(rating, &s);
    else CenterForm(&s);
    if (branchOffered())
        s.treftab_tcombtab_read(kBranchList, s.Cbocombranch, kBranchWidth, QString(), QStringLiteral("treftab"));
    if (majorLine() == u"03")
        s.treftab_tcombtab_read(kTariffList, s.cbotariffcode, kTariffWidth, QString(), QStringLiteral("treftab"));
    const std::pair<QLineEdit*, const char*> header[] = {
        {s.TxtClient, "txtClientId"},   {s.Txtwipno, "txtWIP"},      {s.Txtinsure, "txtLastName"},
        {s.Txtpolicyno, "txtPolicy"},   {s.TxtCertno, "txtCertNo"},  {s.Txtrencert, "txtRenewal"},
        {s.TxtEndono, "txtEndorseNo"},  {s.Txtproduct, "txtProduct"}};
    // Copies the header from the rating screen's controls by name, so renaming one of them there
    // leaves the box here unfilled without an error. The boxes are locked either way.
    for (const auto& [box, name] : header) {
        if (const auto* source = forms::NamedControl<QLineEdit>(rating, name)) box->setText(source->text());
        SetControlEditable(box, false);
    }
    s.LocNo = QString::number(gGridRow.LocNo);
    // Despite the member names, these three hold the running numbers of section, risk and
    // coverage, not their codes.
    s.SectCd = QString::number(gGridRow.SectNo);
    s.RiskCd = QString::number(gGridRow.RiskNo);
    s.CovCd = QString::number(gGridRow.CovNo);
    // Must follow the filling of the lists, since the stored codes are selected by looking them up
    // there.
    s.GetDefaultdata();
    // OK stays usable in view-only mode because its core then just closes the screen. The flag
    // tested below still turns it off.
    if (liabcovViewOnly()) {
        SetFormReadOnly(&s);
        s.CmdCancel->setEnabled(true);
        s.CmdOk->setEnabled(true);
    }
    if (gbConvertDispCur) s.CmdOk->setEnabled(false);
    return true;
}

bool frmliabcov_GetDefaultdata_Core(frmliabcov& s) {
    const QString objects = SqlNumber(s.SectCd) + ", " + SqlNumber(s.RiskCd) + ", " + SqlNumber(s.CovCd);
    // An enquiry finds the row by the policy key, any other mode by the reference and iteration of
    // the work in progress; both end with the same three object numbers.
    const QString read =
        gstrAppMode.left(1).toUpper() == u"Q"
            ? "EXEC cl_cr_tcovextn_enq_prs " + SqlText(gstrPolicyIssOffCd) + ", " + SqlText(gstrPolicyNo) + ", " +
                  SqlNumber(QString::number(glCertNo)) + ", " + SqlText(gstrRenewalCertNo) + ", " +
                  SqlNumber(QString::number(glEndorNo)) + ", " + objects
            : "EXEC cl_cr_tcovextnw_prs " + SqlText(gstrRefNo) + ", " + SqlText(gstrWipIterNo) + ", " + objects;
    QVector<QStringList> rows;
    // On a failed read the screen opens with nothing selected by this method, and the load carries
    // on.
    if (!ReadCommandRows(read, &rows)) return true;
    // Every row overwrites the choices of the one before, so the last row stands.
    for (const QStringList& r : rows) {
        const QString tariff = TrimBlanks(r.value(2));
        s.mstrComBranchCd = r.value(8);
        const QString cls = TrimBlanks(r.value(14));
        forms::setListIndex(s.Cbocombranch,
                            FindListIndexByPaddedCode(s.Cbocombranch, TrimBlanks(s.mstrComBranchCd), kBranchWidth));
        forms::setListIndex(s.cbotariffcode, FindListIndexByPaddedCode(s.cbotariffcode, tariff, kTariffWidth));
        // The classes have to be listed before one can be selected. They are found by class and
        // tariff together: class "1234" under tariff "07" is looked up as "123407".
        fillClasses(s, tariff);
        // A class the tariff does not list stays unchosen.
        forms::setListIndex(s.Cbohukclass,
                            cls.isEmpty() ? -1 : FindListIndexByPaddedCode(s.Cbohukclass, cls + tariff, kClassWidth));
    }
    return true;
}

bool frmliabcov_treftab_tcombtab_read_Core(frmliabcov& /*s*/, const QString& listName, QWidget* list, qint16 width,
                                           const QString& code, const QString& kind) {
    QString command;
    // Only this kind also sends the major line. An unknown kind returns before the list is
    // touched, so its entries survive.
    if (kind == u"treftab")
        command = "Execute cl_cr_selprop_treftab " + DoubleQuotedText(listName) + u',' + QuotedText(gstrRefGroupCd) +
                  u',' + DoubleQuotedText(code) + u',' + QuotedText(gstrMajorlineCd);
    else if (kind == u"tcombtab")
        command = "Execute cl_cr_select_tcmbtab " + DoubleQuotedText(listName) + u',' + QuotedText(gstrRefGroupCd) +
                  u',' + DoubleQuotedText(code);
    else
        return true;
    // Cleared before the read, so a failed read leaves an empty list and not the entries of
    // another tariff.
    forms::ClearList(list);
    QVector<QStringList> rows;
    if (!ReadCommandRows(command, &rows)) return true;
    // The second column is the text and the first the code. At width 50, a shorter text is filled
    // up to 50 characters, one blank follows, and the code starts at the 52nd.
    for (const QStringList& r : rows)
        forms::AddItem(list, PadToWidth(RTrimBlanks(r.value(1)), width) + u' ' + TrimBlanks(r.value(0)));
    // Leaves nothing chosen; a caller that knows the stored code selects it afterwards.
    forms::setListIndex(list, -1);
    if (auto* combo = qobject_cast<QComboBox*>(list)) ShowCodesAligned(combo);
    return true;
}

bool frmliabcov_cbotariffcode_Click_Core(frmliabcov& s) {
    // The refill also drops the chosen class, so after a change of tariff the user has to pick a
    // class again.
    fillClasses(s, chosenTariff(s));
    return true;
}

bool frmliabcov_cmdOK_Click_Core(frmliabcov& s) {
    // Tested first, so a view-only screen closes without being checked or sent.
    if (liabcovViewOnly()) {
        forms::Unload(&s);
        return true;
    }
    if (chosenBranch(s).isEmpty() && branchOffered()) {
        // Emptied first so that messages from an earlier attempt do not show up again.
        ClearValidationList();
        AddValidationMessage(GetMessageText(kMsgBranchMissing));
        if (chosenTariff(s).isEmpty()) AddValidationMessage(GetMessageText(kMsgTariffMissing));
        ShowValidationList();
        return true;
    }
    QStringList v{SqlText(gstrRefNo),        SqlText(gstrWipIterNo),     SqlText(gstrPolicyIssOffCd),
                  SqlText(gstrPolicyNo),     SqlNumber(QString::number(glCertNo)), SqlText(gstrRenewalCertNo),
                  SqlNumber(QString::number(glEndorNo)), SqlNumber(s.LocNo), SqlNumber(s.SectCd),
                  SqlNumber(s.RiskCd),       SqlNumber(s.CovCd)};
    // The eleven values above are followed by parameters 12 to 37, making 37 by position. Those
    // without a branch here go as empty text and must still be sent to keep the places. The three
    // codes sit twelve places after their columns in the read: tariff 14 and 2, branch 20 and 8,
    // class 26 and 14.
    for (int i = 12; i <= 37; ++i) {
        if (i == 14) v << SqlText(chosenTariff(s));
        else if (i == 16) v << SQL_FormatValue(QStringLiteral("0"), 3);
        else if (i == 20) v << SqlText(chosenBranch(s));
        else if (i == 26) v << SqlText(chosenClass(s));
        else if (i == 32) v << SqlText(gstrAppMode);
        else v << SqlText(QString());
    }
    {
        // The block takes the hourglass away before the unload, and also when the save is refused.
        forms::HourglassPointer hourglass;
        // Refused, the server has said why: the screen stays with what the user chose.
        if (!SendCommandAccepted("Execute cl_cr_tcovextnw_pru " + v.join(QStringLiteral(", ")))) return true;
    }
    forms::Unload(&s);
    return true;
}

bool frmliabcov_cmdCancel_Click_Core(frmliabcov& s) {
    // With both buttons off, a second click does nothing while the screen unloads, and neither
    // does Escape, which clicks Cancel.
    s.CmdOk->setEnabled(false);
    s.CmdCancel->setEnabled(false);
    forms::Unload(&s);
    return true;
}

}  // namespace koru::liabcov_cr
