/*
 * Lets the user choose the entity and description of a location, stores them and then brings the
 * worksheet into line. Loading reads either the issued policy or the work copy and remembers in
 * m_newLocation, m_worksheetLocNo and m_storedLocNo which location the save is for. OK relies on
 * those fields, so the load must have run first. The worksheet row in hand, gGridRow, is shared:
 * it names the location on loading and is replaced or updated after a successful store.
 */
#include "sections/locations/Entity_cr.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/services/ratinginval.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "sections/locations/frmEntity.h"
#include "worksheet/gridadd.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridstore.h"

#include <initializer_list>

namespace koru::Entity_cr {

namespace {

constexpr qint16 kEntityWidth = 100;
// Only this many leading characters of a list entry are compared with a stored entity.
constexpr int kEntityCompared = 45;
constexpr qint32 kMsgNoEntity = 1;

QString entityNum(qint64 v) { return QString::number(v); }

// Enquiry of the issued policy, or an issued copy shown for an approval or a cancellation.
bool enquiry() {
    const QString letter = gstrAppMode.left(1).toUpper();
    return letter == u"O" || letter == u"Q";
}

// The work copy shown but not changed: cancellations, enquiry and the endorsements that only look.
bool viewOnly() {
    // "Q" is also in enquiry(), which the load tests first; here it matters to OK, which then only
    // closes.
    const QString letter = gstrAppMode.left(1).toUpper();
    return (letter == u"E" && (gstrEndtTypeCd == u"80" || gstrEndtTypeCd == u"81")) || letter == u"X" ||
           letter == u"Q";
}

void check(qint32 code) {
    // Throwing stops the steps that follow, so no later worksheet call works on a row that an
    // earlier one failed to deliver.
    if (code != 0) throw RuntimeError(code, QStringLiteral("The worksheet could not follow the entity."));
}

// Chooses the list item of the stored entity text; a text no item has leaves the choice as it was.
void chooseEntity(frmEntity& s, const QString& entity) {
    qint16 at = -1;
    s.FrmEntity_locate_rec_in_list_entity(at, s.cboEntity, TrimBlanks(entity));
    if (at >= 0) forms::setListIndex(s.cboEntity, at);
}

}  // namespace

bool frmEntity_Form_Load_Core(frmEntity& s) {
    WriteTraceLine(s.windowTitle());
    forms::HourglassPointer hourglass;
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    FillRefTableList(QStringLiteral("ENTITY-CODE"), s.cboEntity, kEntityWidth, QStringLiteral("Y"));
    // Starting with no choice lets the end of the load tell whether a stored entity was found.
    forms::setListIndex(s.cboEntity, -1);
    CenterForm(&s);

    if (enquiry()) {
        s.FrmEntity_LoadEnqDetails();
        s.FrmEntity_DisableControls();
    } else {
        s.m_worksheetLocNo = gGridRow.LocNo;
        // Location number 0 in the row in hand marks a location the worksheet does not have yet.
        s.m_newLocation = gGridRow.LocNo == 0;
        QVector<QStringList> rows;
        if (ReadCommandRows(
                "execute cl_cr_entity_tpollocw_prs " +
                    QStringList{SqlText(gstrRefNo), SqlText(gstrWipIterNo), entityNum(s.m_worksheetLocNo)}.join(u','),
                &rows) &&
            !rows.isEmpty()) {
            chooseEntity(s, rows[0].value(0));
            s.txtDescription->setText(RTrimBlanks(rows[0].value(1)));
            // For a new location this is the number the save will use: with 0 in the row and 3
            // read here, OK stores and adds location 3.
            s.m_storedLocNo = ValInt32(rows[0].value(2));
        }
        if (viewOnly()) {
            SetFormReadOnly(&s);
            s.cmdCancel->setEnabled(true);
            // OK stays enabled because in these modes its click closes the screen without storing.
            s.cmdOK->setEnabled(true);
        }
    }
    // Covers a missing row as well as a stored text that matches no entry, in enquiry too: the
    // first entry is then shown.
    if (s.cboEntity->currentText().isEmpty() && s.cboEntity->count() > 0) forms::setListIndex(s.cboEntity, 0);
    // Must stay after the view-only branch, which enables cmdOK.
    if (gbConvertDispCur) s.cmdOK->setEnabled(false);
    return true;
}

bool frmEntity_FrmEntity_LoadEnqDetails_Core(frmEntity& s) {
    QStringList args{SqlText(gstrPolicyIssOffCd), SqlText(gstrPolicyNo), entityNum(glCertNo),
                     SqlText(gstrRenewalCertNo), entityNum(glEndorNo)};
    // The row in hand names its location: its own entity, not the policy's first.
    if (gGridRow.LocNo > 0) args << entityNum(gGridRow.LocNo);
    QVector<QStringList> rows;
    // Without a row the choice and description stay as they are, and the load then falls back to
    // the first entry.
    if (ReadCommandRows("execute cl_cr_tpolloc_enq_entity " + args.join(u','), &rows) && !rows.isEmpty()) {
        chooseEntity(s, rows[0].value(0));
        s.txtDescription->setText(RTrimBlanks(rows[0].value(1)));
    }
    return true;
}

bool frmEntity_FrmEntity_DisableControls_Core(frmEntity& s) {
    // cmdCancel is left out so that the screen can still be closed.
    for (QWidget* w : std::initializer_list<QWidget*>{s.cboEntity, s.txtDescription, s.cmdOK}) w->setEnabled(false);
    return true;
}

bool frmEntity_FrmEntity_locate_rec_in_list_entity_Core(qint16& index, const QWidget* list, const QString& entity) {
    index = -1;
    const QString wanted = RTrimBlanks(entity);
    const int n = forms::ListCount(list);
    // The first match wins, and case counts. Trailing blanks are ignored on both sides, so a
    // padded entry still matches; the wanted text can match only if it is at most 45 characters
    // long.
    for (int i = 0; i < n; ++i)
        if (RTrimBlanks(forms::List(list, i).left(kEntityCompared)) == wanted) {
            index = qint16(i);
            break;
        }
    return true;
}

bool frmEntity_cmdOK_Click_Core(frmEntity& s) {
    if (viewOnly()) {
        forms::Unload(&s);
        return true;
    }
    const QString entity = s.cboEntity->currentText();
    if (TrimBlanks(entity).isEmpty()) {
        forms::MsgBox(GetMessageText(kMsgNoEntity), forms::vbCritical, s.windowTitle());
        s.cboEntity->setFocus();
        // The screen stays open with the focus on the list, and nothing has been sent.
        return false;
    }
    forms::HourglassPointer hourglass;
    // A new location has no number in the worksheet, so the one read on loading is used; an
    // existing one keeps its own.
    const qint32 location = s.m_newLocation ? s.m_storedLocNo : s.m_worksheetLocNo;
    // The entity is stored first: a refused store leaves the worksheet as it was and the screen
    // open with what the user chose.
    if (!SendCommandAccepted("execute cl_cr_entity_tpollocw_pri " +
                             QStringList{SqlText(gstrRefNo), SqlText(gstrWipIterNo), entityNum(location),
                                         SqlText(entity), SqlText(s.txtDescription->text()), SqlText(gstrSrcSysID),
                                         SqlText(gstrEnsureUserID), SqlText(gstrRefGroupCd),
                                         SqlText(gstrPolicyIssOffCd)}
                                 .join(u',')))
        return false;

    // Reached only after the store was accepted, so a refused one leaves the rating results valid.
    InvalidateRatingResults();
    check(GridMarkRowDirty(gGridRow.Row));
    if (s.m_newLocation) {
        GridEmptyRow(s.m_row);
        s.m_row.Level = QStringLiteral("L");
        s.m_row.LocNo = location;
        s.m_row.Name = entity;
        check(GridAddRow(s.m_row, true));
        // The row's position is taken after the add and the row read back into gGridRow, because
        // AddMandatorySections works on the new location's row and not on the one in hand before.
        qint16 at = s.m_row.Row;
        check(GridGetRow(at, gGridRow));
        AddMandatorySections(gGridRow);
        check(GridRefresh(0));
    } else {
        // An existing location keeps its row: level, number and name are set in gGridRow, and its
        // other fields go back to the grid as they stand.
        s.m_storedLocNo = s.m_worksheetLocNo;
        gGridRow.Level = QStringLiteral("L");
        gGridRow.LocNo = s.m_storedLocNo;
        gGridRow.Name = entity;
        check(GridUpdateRow(gGridRow.Row, gGridRow, true));
        GridDeferUpdate(false);
        check(GridRefresh(gGridRow.Row));
    }
    forms::Unload(&s);
    return true;
}

bool frmEntity_cmdCancel_Click_Core(frmEntity& s) {
    // Nothing is stored before OK, so closing has nothing to undo.
    forms::Unload(&s);
    return true;
}

// Saves whatever is chosen at that moment, which after a load without a stored entity is the first
// list entry. A blank choice gives the same message and False as the click.
bool frmEntity_GetFirstEntity_Core(frmEntity& s) { return frmEntity_cmdOK_Click_Core(s); }

}  // namespace koru::Entity_cr
