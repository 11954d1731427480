/*
 * Runs the fleet screen: it lists the fleets, picks one, and adds, renames or deletes it on the
 * server and in the worksheet rows. OK ends early in view-only mode; otherwise the declared number
 * is checked first, then miAddModDel sends the work to deleteFleet or saveFleet. A successful save
 * or delete refills the list from the server, so anything needed from the old selection is read
 * beforehand. The picked fleet lives in mstrLocNo, mstrFleetName and mstrStatus, which
 * lstLocation_dblclick_Core sets and saveFleet compares against.
 */
#include "sections/auto/AutoLoc_cr.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/services/ratinginval.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "sections/auto/auto_locations.h"
#include "sections/auto/frmFleetDetail.h"
#include "sections/locations/location_records.h"
#include "worksheet/grid_errors.h"
#include "worksheet/griddisplay.h"

#include <QSignalBlocker>

#include <initializer_list>

namespace koru::AutoLoc_cr {

using namespace auto_locations;

namespace {

constexpr qint32 kMsgDeclaredTitle = 166;
constexpr qint32 kMsgConfirmDelete = 180;
constexpr qint32 kMsgDeclared = 401;
constexpr qint32 kMsgFleetName = 1444;
const QString kRoutine = QStringLiteral("frmAutoLoc:cmdOk_Click");

QString num(qint64 v) { return QString::number(v); }
// Only the first letter counts, in either case; an empty mode is not an enquiry.
bool enquiry() { return gstrAppMode.left(1).toUpper() == u"Q"; }

// An empty number leaves out the last argument and so reads the whole list; a number narrows the
// read to that fleet. Enquiry uses the issued location key, other modes the work key.
QString readCommand(const QString& locNo) {
    if (enquiry())
        return "Execute cl_cr_tlocate_enq_prs " +
               (IssuedLocationKey() + (locNo.isEmpty() ? QStringList() : QStringList{SQL_FormatValue(locNo, 2)}))
                   .join(u',');
    return "exec cl_cr_au_tlocatew_prs " +
           (WorkLocationKey(false) + (locNo.isEmpty() ? QStringList() : QStringList{num(ValInt32(locNo))})).join(u',');
}

// A worksheet running number as the writes send it: 0 unless above zero.
QString rowNumber(qint32 n) { return num(n > 0 ? n : 0); }

// Work key, name, user, reference group, office, and the current worksheet row's three numbers.
QString fleetRecord(const frmFleetDetail& s) {
    // The arguments are positional and shared by insert and update, so a change of order here
    // affects both commands. The update puts the fleet number and a 1 in front of them.
    return (WorkLocationKey(false)
            << SQL_FormatValue(RTrimBlanks(s.txtFleetName->text()), 1) << QuotedText(gstrEnsureUserID)
            << QuotedText(gstrRefGroupCd) << QuotedText(gstrPolicyIssOffCd) << rowNumber(gGridRow.SectNo)
            << rowNumber(gGridRow.RiskNo) << rowNumber(gGridRow.CovNo))
        .join(u',');
}

// The server may already have accepted the command when a grid step throws, so the list is read
// again to show what is really stored.
void reportGridFailure(frmFleetDetail& s, const RuntimeError& e) {
    ReportInternalError(kRoutine, qint16(e.number()), e.description());
    frmFleetDetail_DisplayLocList(s);
    GridRefresh(0);
}

void saveFleet(frmFleetDetail& s) {
    const QString name = RTrimBlanks(s.txtFleetName->text());
    // A name made only of blanks is refused before anything is sent.
    if (TrimBlanks(name).isEmpty()) {
        forms::MsgBox(GetMessageText(kMsgFleetName), forms::vbOKOnly);
        s.txtFleetName->setFocus();
        return;
    }
    // Mode 2 has already gone to deleteFleet, so whatever is not 0 here is an update.
    const bool adding = s.miAddModDel == 0;
    // Read now because the refill below replaces the list lines; the number is used later to find
    // the same fleet again.
    const QString modified = SelectedLine(s, kMark).number;
    QVector<QStringList> answer;
    if (adding) {
        // The new fleet's number is the one the insert answers, never a guess from the list.
        if (!ReadAcceptedCommandRows("exec cl_cr_au_tlocatew_pri " + fleetRecord(s), &answer) || answer.isEmpty())
            return;
    } else if (!SendCommandAccepted("exec cl_cr_au_tlocatew_addr_pru " + num(ValInt32(modified)) + ",1," +
                                    fleetRecord(s))) {
        return;
    }
    const QString added = adding ? TrimBlanks(answer.first().value(0)) : QString();
    const QString typed = s.txtFleetName->text();
    frmFleetDetail_DisplayLocList(s);
    try {
        // A new fleet gets its row under the number the server answered. A rename touches the
        // worksheet only if the trimmed name differs from the picked one: with "North" picked,
        // typing "North " still updates the server but leaves the row alone. Fleets with status
        // "E" keep their row text as well.
        if (adding) AddLocationRow(s.m_row, ValInt32(added), TrimBlanks(typed));
        else if (TrimBlanks(typed) != s.mstrFleetName && s.mstrStatus != u"E")
            RenameLocationRow(s.m_row, ValInt32(s.mstrLocNo), typed);
    } catch (const RuntimeError& e) {
        reportGridFailure(s, e);
        return;
    }
    // A modified fleet is selected again by its number. After an add, mbAddlInt decides: when set,
    // a line is selected so that a fleet is picked; otherwise the name and selection are cleared,
    // ready for the next entry.
    if (!adding) SelectLine(s, FindListIndexByPaddedCode(s.lstLocation, modified, kAutoLocationFindWidth), lstLocation_dblclick_Core);
    else if (s.mbAddlInt) SelectLine(s, HighestLine(s, kMark), lstLocation_dblclick_Core);
    else {
        s.txtFleetName->clear();
        SelectLine(s, -1, lstLocation_dblclick_Core);
    }
    AfterSave(s, kMark, optAddModDel_Click_Core);
}

void deleteFleet(frmFleetDetail& s) {
    const QString number = SelectedLine(s, kMark).number;
    // With no number there is nothing to delete, so the user is not asked to confirm.
    if (number.isEmpty()) return;
    if (forms::MsgBox(GetMessageText(kMsgConfirmDelete), forms::vbOKCancel | forms::vbQuestion) == forms::vbCancel)
        return;
    const QString command =
        "exec cl_cr_au_tlocatew_prd " + (WorkLocationKey(false) << num(ValInt32(number))).join(u',');
    try {
        // A false result leaves the list, the name and the mode as they were.
        if (!DeleteLocationWithRows(command, ValInt32(number))) return;
    } catch (const RuntimeError& e) {
        reportGridFailure(s, e);
        return;
    }
    frmFleetDetail_DisplayLocList(s);
    s.txtFleetName->clear();
    AfterDelete(s, optAddModDel_Click_Core);
}

}  // namespace

bool Form_Load_Core(frmFleetDetail& s) {
    WriteTraceLine(s.windowTitle());
    if (QWidget* rating = forms::loadedScreen(QStringLiteral("frmNewRate"))) PlaceFormAtBottomOf(rating, &s);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    LoadHeaderAndList(s, frmFleetDetail_DisplayLocList, optAddModDel_Click_Core);
    {
        // The worksheet's fleet (else the first) is shown selected, not picked: the name stays empty.
        const QSignalBlocker quiet(s.lstLocation);
        // A LocNo of 0 gives -1, which falls through to the first line; an empty list keeps no
        // selection.
        const qint16 at = gGridRow.LocNo > 0 ? FindListIndexByPaddedCode(s.lstLocation, QString::number(gGridRow.LocNo),
                                                                         kAutoLocationFindWidth)
                                             : qint16(-1);
        if (at >= 0) s.lstLocation->setCurrentRow(at);
        else if (s.lstLocation->count() > 0) s.lstLocation->setCurrentRow(0);
    }
    // The whole form is locked first, then the controls needed to browse, go on or leave are
    // enabled again; the reverse order would lock them too.
    if (LocationsViewOnly()) {
        SetFormReadOnly(&s);
        for (QWidget* w :
             std::initializer_list<QWidget*>{s.cmdCancel, s.cmdOK, s.lstLocation, s.fraLocations, s.cmdAddInt})
            w->setEnabled(true);
    }
    // Comes after the view-only block, which would otherwise enable these two buttons again.
    if (gbConvertDispCur) {
        s.cmdOK->setEnabled(false);
        s.cmdAddInt->setEnabled(false);
    }
    return true;
}

bool frmFleetDetail_DisplayLocList(frmFleetDetail& s) { return FillList(s, readCommand(QString()), kMark, kLead); }

bool lstLocation_dblclick_Core(frmFleetDetail& s) {
    if (s.lstLocation->currentRow() < 0) return false;
    const AutoLocationFields line = SelectedLine(s, kMark);
    s.mstrLocNo = line.number;
    s.mstrFleetName = line.name;
    QVector<QStringList> rows;
    // If the read fails, the name box keeps its earlier text although the picked number has
    // already changed.
    if (ReadCommandRows(readCommand(line.number), &rows))
        for (const QStringList& row : rows) s.txtFleetName->setText(Column(row, 2));
    if (enquiry()) return true;
    // The letter of the status field; a blank status stays blank.
    s.mstrStatus = line.status.left(1);
    ModifyShownLine(s, s.mstrStatus, optAddModDel_Click_Core);
    return true;
}

bool optAddModDel_Click_Core(frmFleetDetail& s, qint16 index) {
    // Adding starts from an empty name; the other modes keep the picked one.
    if (index == 0) s.txtFleetName->clear();
    ShowMode(s, index);
    return true;
}

bool cmdOK_Click_Core(frmFleetDetail& s) {
    // Nothing is saved here: the selected number is only handed on in gstrCurLocNo before the next
    // screen opens or this one closes.
    if (LocationsViewOnly()) {
        if (s.lstLocation->currentRow() >= 0) gstrCurLocNo = SelectedLine(s, kMark).number;
        if (enquiry() && s.mbAddlInt) ShowModalScreen(QStringLiteral("frmAdditionalInterestDetail"));
        else forms::Unload(&s);
        return true;
    }
    // Checked before the mode is looked at, so it can stop a delete as well as a save.
    if (!DeclaredNumberAllows(Declared(s), s.lstLocation->count(), s.miAddModDel)) {
        forms::MsgBox(GetMessageText(kMsgDeclared), forms::vbExclamation, GetMessageText(kMsgDeclaredTitle));
        s.txtNoOfLocn->setFocus();
        return true;
    }
    forms::HourglassPointer hourglass;
    if (s.miAddModDel == 2) {
        deleteFleet(s);
        return true;
    }
    saveFleet(s);
    AfterSaveHandling(s);
    return true;
}

bool cmdAddInt_Click_Core(frmFleetDetail& s) {
    // The OK core is passed along, so a save started from here meets the same checks as the OK
    // button.
    WithAddlInterests(s, cmdOK_Click_Core);
    return true;
}

bool cmdCancel_Click_Core(frmFleetDetail& s) {
    forms::Unload(&s);
    return true;
}

}  // namespace koru::AutoLoc_cr
