/*
 * Moves endorsements between the lists of available ones and the grid of chosen ones, and rebuilds
 * the stored choice when the screen loads. An endorsement is one 66-character text, cut up again
 * by position wherever its code, kind or mandatory flag is needed. Form_Load_Core fills the
 * available list first, because GetSelEnds_Core restores stored rows by selecting them there and
 * pressing cmdRight. The grid keeps one blank row while nothing is chosen; AddGridRow,
 * BlankSelection, Pack_grdSelEndorse_Core and cmdLeft_Click_Core all depend on that. Modes
 * beginning with "Q" or "X" show the choice without letting it be changed.
 */
#include "policy/endorsements/StdEndorsement_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/fixedtext.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "policy/endorsements/frmStdEndorsement.h"
#include "worksheet/gridrow.h"

#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QSignalBlocker>

namespace koru::StdEndorsement_cr {

// Values are joined as they stand, so text must already be quoted by the caller: procedure p with
// 1 and 2 gives "exec p 1, 2".
QString command(const char* procedure, const QStringList& values) {
    return QStringLiteral("exec ") + QLatin1String(procedure) + u' ' + values.join(QStringLiteral(", "));
}

namespace {

constexpr qint32 kStdEndorsementMsgMandatory = 168;
constexpr qint32 kMsgExcluded = 1078;
constexpr qint32 kMsgExcludedBy = 1079;

// Used for numbers that go into commands unquoted, where a blank would leave a gap between two
// commas.
QString blankZero(const QString& value) { return TrimBlanks(value).isEmpty() ? QStringLiteral("0") : value; }

bool selectedAt(const QListWidget* list, int i) {
    // An index outside the list gives a null item, which counts as not selected.
    const QListWidgetItem* item = list->item(i);
    return item && item->isSelected();
}

bool stdEndorsementAnySelected(const QListWidget* list) {
    for (int i = 0; i < list->count(); ++i)
        if (selectedAt(list, i)) return true;
    return false;
}

void stdEndorsementCritical(const QString& textShown) { forms::MsgBox(textShown, forms::vbCritical, gstrAppTitle); }

// An item refused because the chosen endorsement described excludes it.
void sayExcluded(const QString& item, const QString& excludedBy) {
    stdEndorsementCritical(GetMessageText(kMsgExcluded) + u' ' + item.left(60) + u' ' + GetMessageText(kMsgExcludedBy) + u' ' +
             excludedBy);
}

// Moves the selected items of a list into the grid unless a chosen endorsement excludes them;
// from the top, or from the bottom up.
void moveSelected(frmStdEndorsement& s, QListWidget* list, bool fromTop) {
    auto tryMove = [&](int i) {
        const QString item = list->item(i)->text();
        // The check runs against the grid as it is now, so an endorsement moved earlier in the
        // same pass can already exclude this one.
        const QString excludedBy = s.fnccheck_mut_excl(item.mid(60, 4));
        if (!excludedBy.isEmpty()) {
            sayExcluded(item, excludedBy);
            return false;
        }
        AddGridRow(s, item, QString(), QString(), kColItem);
        delete list->takeItem(i);
        return true;
    };
    if (fromTop) {
        // The index stays put after a move and advances past an item that is unselected or
        // refused. With A, B and C selected and B refused, A goes from index 0, B then stands at 0
        // and is passed, and C goes from index 1.
        for (int i = 0; i < list->count();)
            if (!selectedAt(list, i) || !tryMove(i)) ++i;
    } else {
        // From the bottom, taking an item out does not shift those still to come, so the index
        // needs no correction; the items reach the grid in reverse order.
        for (int i = list->count() - 1; i >= 0; --i)
            if (selectedAt(list, i)) tryMove(i);
    }
}

bool editMode() { return !ReadOnlyMode(); }

}  // namespace

// The parameters come in the order of the server's columns, but the text has kind before
// mandatory: description at 0 to 59, code at 60 to 63, kind at 64, mandatory at 65. The functions
// below rely on these positions.
QString EndorsementItem(const QString& code, const QString& description, const QString& mandatory,
                        const QString& kind) {
    return FixedWidth(description, 60) + FixedWidth(code, 4) + FixedWidth(kind, 1) + FixedWidth(mandatory, 1);
}

// Trimmed and in capitals for comparing; places that cut characters 61 to 64 themselves get the
// code as it was stored.
QString ItemCode(const QString& item) { return TrimBlanks(item.mid(60, 4)).toUpper(); }
QString ItemDescription(const QString& item) { return item.left(60); }
QString ItemKind(const QString& item) { return item.mid(64, 1); }

bool ItemMandatory(const QString& item) {
    const QString flag = item.mid(65, 1).toUpper();
    // Both flags stop the move back to the list in cmdLeft_Click_Core, while the grid's click
    // treats just "Y" specially.
    return flag == u"Y" || flag == u"M";
}

bool ReadOnlyMode() {
    const QString first = gstrAppMode.left(1).toUpper();
    return first == u"Q" || first == u"X";
}

// Appends without clearing, so several commands can fill the lists in turn; a command that fails
// adds nothing.
void AddListRows(frmStdEndorsement& s, const QString& listCommand) {
    QVector<QStringList> rows;
    if (!ReadCommandRows(listCommand, &rows)) return;
    for (const QStringList& r : rows) {
        const QString item = EndorsementItem(r.value(0), r.value(1), r.value(2), r.value(3));
        s.lstEndorsement->addItem(item);
        // This second copy keeps its items when others are moved to the grid. cmdLeft_Click_Core
        // looks there to learn which list an endorsement goes back to.
        s.lstSTDEndorsements->addItem(item);
    }
}

void AddGridRow(frmStdEndorsement& s, const QString& item, const QString& size, const QString& clauseId,
                int currentCol) {
    forms::Grid* g = s.grdSelEndorsement;
    const QString kind = ItemKind(item);
    // Six tab-separated cells, matching the six columns set at load: kind, empty, size, empty,
    // clause id and the item text.
    g->AddItem(kind + u'\t' + u'\t' + size + u'\t' + u'\t' + clauseId + u'\t' + item);
    g->setRow(g->Rows() - 1);
    g->setCol(currentCol);
    const QLabel* picture = kind == u"W" ? s.picHidden : s.imgHidden;
    g->setCellPicture(g->Rows() - 1, kColItem, picture->pixmap());
    // Two rows can mean that the blank row still stands above the first real one; packing removes
    // it, and leaves two filled rows alone.
    if (g->Rows() == 2) {
        s.Pack_grdSelEndorse();
        // The blank row went from above: the new row stays the current one, so that a click on
        // it (which moves nothing) reads it and not a row past the end.
        g->setRow(g->Rows() - 1);
        g->setCol(currentCol);
    }
}

bool BlankSelection(const frmStdEndorsement& s) {
    const forms::Grid* g = s.grdSelEndorsement;
    // A grid with no rows at all is not a blank selection in this sense; the answer is true for
    // the single empty row alone.
    if (g->Rows() != 1) return false;
    for (int c = 0; c < g->Cols(); ++c)
        if (!TrimBlanks(g->TextMatrix(0, c)).isEmpty()) return false;
    return true;
}

// Icon and state change together here; enabling the button directly would leave the grey picture
// on it.
void SetRightEnabled(frmStdEndorsement& s, bool on) {
    s.cmdRight->setIcon(QIcon((on ? s.picRightN : s.picRightG)->pixmap()));
    s.cmdRight->setEnabled(on);
}

void SetLeftEnabled(frmStdEndorsement& s, bool on) {
    s.cmdLeft->setIcon(QIcon((on ? s.picLeftN : s.picLeftG)->pixmap()));
    s.cmdLeft->setEnabled(on);
}

void TakeRowNumbers(frmStdEndorsement& s) {
    s.m_strSectNo = blankZero(QString::number(gGridRow.SectNo));
    s.m_strRiskNo = blankZero(QString::number(gGridRow.RiskNo));
    s.m_strCovNo = blankZero(QString::number(gGridRow.CovNo));
    // The location comes from the screen's own member, not from the worksheet row as the other
    // three do, so it must have been set earlier; a blank one becomes "0".
    s.m_strLocNo = blankZero(s.m_strLocNo);
}

bool Form_Load_Core(frmStdEndorsement& s) {
    WriteTraceLine(s.windowTitle());
    s.m_strSectNo = QString::number(gGridRow.SectNo);
    s.m_strRiskNo = QString::number(gGridRow.RiskNo);
    s.m_strCovNo = QString::number(gGridRow.CovNo);
    // The level stays "P" unless the general information screen is loaded and shows a policy
    // number, which makes it "R". It goes to GetStdEnds here and into the inserts when the choice
    // is saved.
    s.m_strLevel = QStringLiteral("P");
    if (QWidget* ginfo = gfrmGInfo.isNothing() ? nullptr : forms::loadedScreen(gfrmGInfo.formName()))
        if (const auto* policy = ginfo->findChild<QLineEdit*>(QStringLiteral("txtPolicy")))
            if (!TrimBlanks(policy->text()).isEmpty()) s.m_strLevel = QStringLiteral("R");
    SetRightEnabled(s, false);
    SetLeftEnabled(s, false);
    forms::Grid* g = s.grdSelEndorsement;
    g->setFixedRows(0);
    g->setFixedCols(0);
    g->setCols(6);
    g->setRows(1);
    // The columns before the item text hold data for the code, so they are made as narrow as 1.
    for (int c = kColKind; c < kColItem; ++c) g->setColWidth(c, 1);
    // A grid 400 wide gives 400 * 15 - 35 = 5965; one 2 wide would give -5, which is raised to 1.
    g->setColWidth(kColItem, qMax(1, g->width() * 15 - 35));
    CenterForm(&s);
    try {
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file: the screen keeps its own captions.
    }
    // Taken before the lists are read, because the enquiry commands are built from the certificate
    // number held here.
    s.m_lEndorNo = glEndorNo;
    s.m_lCertNo = glCertNo;
    s.lstEndorsement->clear();
    // Starts from the single blank row that stands for nothing chosen.
    g->setRows(1);
    g->setRow(0);
    for (int c = kColKind; c < kColItem; ++c) g->setTextMatrix(0, c, QString());
    // Must come before GetSelEnds, which can restore just those stored endorsements it finds in
    // the available list.
    s.GetStdEnds(s.m_strLevel);
    if (gstrRIAttachFlag == u"1") s.chkRI->setChecked(true);
    s.GetSelEnds();
    SetRightEnabled(s, true);
    // Comes after the stored rows are in place, since restoring them works through cmdRight. View
    // and Cancel are switched on again because the user still needs them.
    if (ReadOnlyMode()) {
        SetFormReadOnly(&s);
        g->setEnabled(false);
        s.cmdView->setEnabled(true);
        s.cmdCancel->setEnabled(true);
        for (QWidget* w : std::initializer_list<QWidget*>{s.cmdOK, s.cmdSelectAll, s.lstEndorsement}) w->setEnabled(false);
        SetLeftEnabled(s, false);
        SetRightEnabled(s, false);
    }
    if (g->Rows() == 0 && s.lstEndorsement->count() == 0) s.cmdOK->setEnabled(false);
    s.FlushAll();
    s.lblAllOtherEndor->hide();
    s.lstAllOtherEndor->hide();
    // Applies in the editing modes too: with this flag set OK stays off, and Cancel skips its
    // clean-up.
    if (gbConvertDispCur) s.cmdOK->setEnabled(false);
    return true;
}

void ReadRIFlag(frmStdEndorsement& s) {
    // Compares the whole mode, so "QS" alone sends 0 and a plain "Q" sends -1.
    const QString mode = gstrAppMode == u"QS" ? QStringLiteral("0") : QStringLiteral("-1");
    QVector<QStringList> rows;
    if (ReadCommandRows(command("cl_chn_ri_attach_prs",
                                {SqlText(gstrPolicyIssOffCd), SqlText(gstrPolicyNo), QString::number(glCertNo),
                                 SqlText(gstrRenewalCertNo), QString::number(glEndorNo), SqlText(gstrRefNo),
                                 SqlText(gstrWipIterNo), mode}),
                        &rows))
        for (const QStringList& r : rows) gstrRIAttachFlag = TrimBlanks(r.value(0));
    s.chkRI->setChecked(gstrRIAttachFlag == u"1");
}

bool Form_QueryUnload_Core(frmStdEndorsement& s, bool&, int unloadMode) {
    // Closing by the box goes through Cancel, so that the files named in the grid are removed as
    // well.
    if (unloadMode == forms::vbFormControlMenu) s.cmdCancel->click();
    return true;
}

bool Form_Unload_Core(frmStdEndorsement&) {
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool chkRI_Click_Core(frmStdEndorsement& s) {
    // In this mode a click sends nothing to the server.
    if (gstrAppMode == u"QS") return true;
    const QString flag = s.chkRI->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (!SendCommandAccepted(command("cl_chn_ri_attach_pru", {SqlText(gstrRefNo), SqlText(gstrWipIterNo), SqlText(flag)}))) {
        // The server has said why; the box shows what the WIP still holds.
        const QSignalBlocker quiet(s.chkRI);
        s.chkRI->setChecked(!s.chkRI->isChecked());
        return false;
    }
    // The shared flag changes once the server has accepted it, so it does not run ahead of what is
    // stored.
    gstrRIAttachFlag = flag;
    return true;
}

bool cmdRight_Click_Core(frmStdEndorsement& s) {
    moveSelected(s, s.lstEndorsement, true);
    moveSelected(s, s.lstAllOtherEndor, false);
    // What was selected has been moved or refused; a new selection in a list turns the button on
    // again.
    SetRightEnabled(s, false);
    return true;
}

bool cmdLeft_Click_Core(frmStdEndorsement& s) {
    forms::Grid* g = s.grdSelEndorsement;
    const int row = g->Row();
    const QString item = g->TextMatrix(row, kColItem);
    // A mandatory endorsement stays in the grid and is named in the message.
    if (ItemMandatory(item)) {
        stdEndorsementCritical(GetMessageText(kStdEndorsementMsgMandatory) + u' ' + TrimBlanks(item.left(60)));
    } else if (!TrimBlanks(item).isEmpty()) {
        bool standard = false;
        // Compares the four code characters with the full copy of the offered list: a match goes
        // back to lstEndorsement, another endorsement to lstAllOtherEndor.
        for (int i = 0; i < s.lstSTDEndorsements->count() && !standard; ++i)
            standard = s.lstSTDEndorsements->item(i)->text().mid(60, 4) == item.mid(60, 4);
        (standard ? s.lstEndorsement : s.lstAllOtherEndor)->addItem(item);
        // The last row is emptied, not removed, so that the grid returns to its one blank row and
        // BlankSelection recognises it.
        if (g->Rows() == 1) {
            for (int c = 0; c < g->Cols(); ++c) {
                g->setTextMatrix(0, c, QString());
                g->setCellPicture(0, c, QPixmap());
            }
        } else {
            g->RemoveItem(row);
        }
    }
    SetLeftEnabled(s, false);
    return true;
}

bool cmdSelectAll_Click_Core(frmStdEndorsement& s) {
    for (int i = 0; i < s.lstEndorsement->count();) {
        const QString item = s.lstEndorsement->item(i)->text();
        // Earlier moves of this same pass count, so of two endorsements that exclude each other
        // the one higher in the list is taken.
        const QString excludedBy = s.fnccheck_mut_excl(item.mid(60, 4));
        if (!excludedBy.isEmpty()) {
            sayExcluded(item, excludedBy);
            // A refused item stays in the list and the index steps past it; without this the loop
            // would ask about it forever.
            ++i;
            continue;
        }
        AddGridRow(s, item, QString(), QString(), kColKind);
        delete s.lstEndorsement->takeItem(i);
    }
    SetRightEnabled(s, false);
    return true;
}

bool cmdCancel_Click_Core(frmStdEndorsement& s) {
    if (!gbConvertDispCur) {
        s.cmdOK->setEnabled(false);
        s.cmdCancel->setEnabled(false);
        // Must run before the unload, as it reads the file paths from the grid.
        s.FlushAll();
    }
    forms::Unload(&s);
    return true;
}

bool cmdView_Click_Core(frmStdEndorsement& s) {
    // The view asks the server for its clauses rather than reading this grid, so OK is pressed
    // before it opens.
    s.pressOK();
    ShowModalScreen(QStringLiteral("frmStdEndorsementView"));
    return true;
}

bool lstEndorsement_click_Core(frmStdEndorsement& s) {
    // Looks at this list alone; a selection left in the other list does not keep the button on.
    if (editMode()) SetRightEnabled(s, stdEndorsementAnySelected(s.lstEndorsement));
    return true;
}

bool lstAllOtherEndor_Click_Core(frmStdEndorsement& s) {
    if (editMode()) SetRightEnabled(s, stdEndorsementAnySelected(s.lstAllOtherEndor));
    return true;
}

bool lstEndorsement_DblClick_Core(frmStdEndorsement& s) {
    // In the read-only modes the button is off, so a double-click moves nothing.
    if (s.cmdRight->isEnabled()) s.cmdRight->click();
    return true;
}

bool grdSelEndorsement_Click_Core(frmStdEndorsement& s) {
    if (!editMode()) return true;
    forms::Grid* g = s.grdSelEndorsement;
    g->setCol(kColItem);
    if (g->Rows() == 1) {
        // With a single row the mandatory flag is not looked at here: cmdLeft_Click_Core refuses
        // such a row with a message.
        if (!BlankSelection(s)) SetLeftEnabled(s, true);
    } else if (g->Rows() > 1) {
        // A "Y" row is not offered to go back; the move itself refuses an "M" one.
        if (g->TextMatrix(g->Row(), kColItem).mid(65, 1).toUpper() != u"Y") SetLeftEnabled(s, true);
    }
    return true;
}

bool GetSelEnds_Core(frmStdEndorsement& s) {
    // The numbers go into the command unquoted, so blanks must have become "0" before it is built.
    TakeRowNumbers(s);
    const QString storedCommand =
        gstrAppMode.left(1).toUpper() != u"Q"
            ? command("cl_ch_tpolstenw_prs", {SqlText(gstrRefNo), SqlText(gstrWipIterNo), s.m_strLocNo, s.m_strSectNo,
                                              s.m_strRiskNo, s.m_strCovNo})
            : command("CL_CHN_ENQ_TPOLSTEN_PRS",
                      {SqlText(gstrPolicyIssOffCd), SqlText(gstrPolicyNo), QString::number(s.m_lCertNo),
                       SqlText(gstrRenewalCertNo), SqlText(gstrRefGroupCd), s.m_strRiskNo, s.m_strSectNo, s.m_strCovNo,
                       s.m_strLocNo, QString::number(glEndorNo)});
    s.m_strStenClauseTxtId.clear();
    QVector<QStringList> rows;
    if (!ReadCommandRows(storedCommand, &rows)) return true;
    // Gives the item's present position, or -1. It is asked again before a move because earlier
    // moves shift the list.
    auto find = [&](const QString& code) {
        for (int i = 0; i < s.lstEndorsement->count(); ++i)
            if (ItemCode(s.lstEndorsement->item(i)->text()) == code) return i;
        return -1;
    };
    // The stored rows are matched against the list before anything moves; a code that is not
    // offered is left out.
    QVector<QStringList> noted;
    for (const QStringList& r : rows) {
        const QString code = TrimBlanks(r.value(0)).toUpper();
        if (find(code) >= 0) noted.append({code, TrimBlanks(r.value(1))});
    }
    for (const QStringList& n : noted) {
        const int i = find(n[0]);
        // A code stored twice is noted twice, but its item has gone to the grid the first time, so
        // the second finds nothing.
        if (i < 0) continue;
        // Only this code is moved: one refused before must not be offered (and refused) again.
        s.lstEndorsement->clearSelection();
        s.lstEndorsement->item(i)->setSelected(true);
        // The count shows whether the click moved anything: 8 offered before and 7 after means the
        // endorsement went across.
        const int offered = s.lstEndorsement->count();
        // The previous move switched the button off, and clicking a disabled button does nothing.
        s.cmdRight->setEnabled(true);
        s.cmdRight->click();
        // The row keeps the clause text id stored with it, so that OK stores it again.
        forms::Grid* g = s.grdSelEndorsement;
        // Both tests are needed: after a refusal the last grid row belongs to another endorsement,
        // and this id must not be written over that one's.
        if (s.lstEndorsement->count() < offered && ItemCode(g->TextMatrix(g->Rows() - 1, kColItem)) == n[0])
            g->setTextMatrix(g->Rows() - 1, kColClauseId, n.value(1));
    }
    s.lstEndorsement->clearSelection();
    return true;
}

bool GetStdEndLabels_Core(frmStdEndorsement& s) {
    s.cmdView->setText(TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn, QStringLiteral("View"), -1));
    s.setWindowTitle(
        TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn, QStringLiteral("Standard Endorsements"), -1));
    return true;
}

bool fnccheck_mut_excl_Core(frmStdEndorsement& s, const QString& sFromItemCd, QString& result) {
    // An empty result tells the callers that nothing excludes the item, otherwise it is the
    // description to show in the refusal.
    result.clear();
    QVector<QStringList> rows;
    if (!ReadCommandRows(command("cl_cr_mutially_excl_stdend", {SqlText(gstrProductCd), SqlText(gstrRefGroupCd),
                                                                 SqlDateLiteral(gvProdEffDt), SqlText(sFromItemCd),
                                                                 QStringLiteral("'E '")}),
                         &rows))
        return true;
    const forms::Grid* g = s.grdSelEndorsement;
    for (const QStringList& r : rows) {
        const QString excluded = TrimBlanks(r.value(0)).toUpper();
        for (int row = 0; row < g->Rows(); ++row) {
            const QString item = g->TextMatrix(row, kColItem);
            // A blank code is ignored, because it would equal the code of the grid's blank row.
            if (!excluded.isEmpty() && ItemCode(item) == excluded) {
                result = item.left(60);
                return true;
            }
        }
    }
    return true;
}

bool Pack_grdSelEndorse_Core(frmStdEndorsement& s) {
    forms::Grid* g = s.grdSelEndorsement;
    // A single row is kept even when blank, since it is the row that stands for nothing chosen.
    if (g->Rows() <= 1) return true;
    for (int row = 0; row < g->Rows(); ++row) {
        bool blank = true;
        for (int c = 0; c < g->Cols() && blank; ++c) blank = TrimBlanks(g->TextMatrix(row, c)).isEmpty();
        if (blank) g->RemoveItem(row);
    }
    return true;
}

bool FlushAll_Core(frmStdEndorsement& s, bool& result) {
    // A file already gone does not keep the later ones on disk.
    result = true;
    const forms::Grid* g = s.grdSelEndorsement;
    for (int row = 0; row < g->Rows(); ++row) {
        const QString path = g->TextMatrix(row, kColPath);
        // Rows without a path are passed over; one file that could not be removed makes the whole
        // result false, but the loop goes on.
        if (!path.isEmpty() && !s.FlushFile(path)) result = false;
    }
    return true;
}

bool FlushFile_Core(frmStdEndorsement&, const QString& strFileName, bool& result) {
    result = false;
    QFile file(strFileName);
    // A missing file gives a result of false without a message, unlike a removal that fails.
    if (!file.exists()) return true;
    // A file marked read-only cannot be deleted on Windows, so write permission is added first.
    file.setPermissions(file.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    if (file.remove()) {
        result = true;
    } else {
        forms::MsgBox(strFileName + u'\r' + file.errorString(), forms::vbExclamation, gstrAppTitle);
    }
    return true;
}

}  // namespace koru::StdEndorsement_cr
