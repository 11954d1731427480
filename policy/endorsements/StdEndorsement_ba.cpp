/*
 * Supplies the available endorsements, carries chosen ones into the grid with their clause text
 * ids, and stores the grid when OK is pressed. An endorsement travels as one fixed-width item text
 * with its code in characters 61 to 64, and the grid keeps kind and clause id in columns beside
 * it. cmdRight_click_spl_Before looks the id up at the moment of the move, and saveSelection reads
 * it back from the grid, so the grid is the one source for the save. The row numbers in the
 * screen's members must be filled before either builds its commands.
 */
#include "policy/endorsements/StdEndorsement_ba.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/dialogs/frmValid.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/ui/open_screen.h"
#include "documents/print_globals.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "platform/wordproc/session.h"
#include "platform/wordproc/show.h"
#include "policy/endorsements/StdEndorsement_cr.h"
#include "policy/endorsements/frmStdEndorsement.h"
#include "worksheet/clauses.h"
#include "worksheet/gridrow.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QListWidget>

namespace koru::StdEndorsement_ba {

namespace cr = StdEndorsement_cr;

namespace {

constexpr qint32 kMsgNothingSelected = 203;
constexpr qint32 kMsgWordProcessorOpen = 1005;

using cr::command;

// The clause text id as the number it must be; empty for none or for anything else.
QString clauseIdNumber(const QString& id) {
    bool ok = false;
    const qint64 n = TrimBlanks(id).toLongLong(&ok);
    return ok ? QString::number(n) : QString();
}

// Replaces the row's stored selection with the grid's rows, all or nothing.
bool saveSelection(frmStdEndorsement& s) {
    const QStringList key{SqlText(gstrRefNo),        SqlText(gstrWipIterNo), SqlText(gstrPolicyNo), QString::number(s.m_lCertNo),
                          SqlText(gstrRenewalCertNo), QString::number(s.m_lEndorNo)};
    // The returns before commit leave the unit uncommitted, so a refused insert also undoes the
    // delete.
    SaveTransaction unit;
    if (!unit.begun()) return false;
    // The delete clears what is stored for this element, so that the inserts below need not work
    // out what changed.
    if (!RunSaveStep(command("cl_cr_tpolstenw_del",
                             key + QStringList{s.m_strRiskNo, s.m_strLocNo, s.m_strSectNo, s.m_strCovNo})))
        return false;
    // An emptied grid still has one blank row. It must not be stored as an endorsement; the delete
    // alone then records that nothing is chosen.
    if (!cr::BlankSelection(s)) {
        const forms::Grid* g = s.grdSelEndorsement;
        for (int row = 0; row < g->Rows(); ++row) {
            const QString item = g->TextMatrix(row, cr::kColItem);
            QStringList values = EndorsementInsertValues(s.m_lCertNo, s.m_lEndorNo, TrimBlanks(item.mid(60, 4)),
                                                         s.m_strLevel, s.m_strLocNo.toInt(), s.m_strSectNo.toInt(),
                                                         s.m_strRiskNo.toInt(), s.m_strCovNo.toInt());
            const QString id = clauseIdNumber(g->TextMatrix(row, cr::kColClauseId));
            // A blank cell adds no value at all, so the command is one value shorter. Otherwise
            // one is added: kind "W" with "123" sends 123, while another kind, or "W" with "abc",
            // sends 0.
            if (!TrimBlanks(g->TextMatrix(row, cr::kColClauseId)).isEmpty()) {
                const QString kind = g->TextMatrix(row, cr::kColKind);
                const bool keepsId = kind == u"W" || kind == u"F" || kind == u"M" || kind == u"O";
                values << (keepsId && !id.isEmpty() ? id : QStringLiteral("0"));
            }
            if (!RunSaveStep(command("cl_ch_tpolstenw_pri", values))) return false;
        }
    }
    return unit.commit();
}

}  // namespace

bool Form_Load_After(frmStdEndorsement& s) {
    // Form_Load_Core has disabled the grid in these modes. Enabling it lets a row be
    // double-clicked again, while the single-click handler still changes nothing there.
    if (cr::ReadOnlyMode()) s.grdSelEndorsement->setEnabled(true);
    return true;
}

bool GetStdEnds_Before(frmStdEndorsement& s) {
    // Form_Load_Core fills the section, risk and coverage numbers but not the location; it must be
    // set here, before GetSelEnds uses it to read the stored rows.
    s.m_strLocNo = QString::number(gGridRow.LocNo);
    cr::AddListRows(s, StandardEndorsementListCommand(gGridRow));
    // Both commands append to the same lists, so the coverage's endorsements follow the standard
    // ones.
    cr::AddListRows(s, CoverageEndorsementListCommand(gGridRow));
    return false;
}

bool cmdRight_click_spl_Before(frmStdEndorsement& s) {
    s.m_strRiskNo = QString::number(gGridRow.RiskNo);
    if (TrimBlanks(s.m_strRiskNo).isEmpty()) s.m_strRiskNo = QStringLiteral("0");
    const bool enquiry = gstrAppMode.left(1).toUpper() == u"Q";
    auto move = [&](QListWidget* list) {
        // The index moves on just for items left in place; after a removal the next item has taken
        // the same position.
        for (int i = 0; i < list->count();) {
            if (!list->item(i)->isSelected()) {
                ++i;
                continue;
            }
            const QString item = list->item(i)->text();
            const QString code = cr::ItemCode(item);
            // An enquiry looks the id up by the policy's numbers, other modes by the work in
            // progress reference and iteration.
            const QString lookup =
                enquiry ? command("cl_ch_enq_tpolsten_doc_id_prs",
                                  {SqlText(gstrPolicyIssOffCd), SqlText(gstrPolicyNo), QString::number(s.m_lCertNo),
                                   SqlText(gstrRenewalCertNo), SqlText(gstrRefGroupCd), s.m_strRiskNo, s.m_strSectNo,
                                   s.m_strCovNo, s.m_strLocNo, QString::number(glEndorNo), SqlText(code)})
                        : command("cl_ch_tpolstenw_doc_id_prs", {SqlText(gstrRefNo), SqlText(gstrWipIterNo), s.m_strRiskNo,
                                                                 SqlText(code), s.m_strSectNo, s.m_strCovNo, s.m_strLocNo});
            // Each row gets its own id: a failed lookup leaves it empty, never the previous one's.
            s.m_strStenClauseTxtId.clear();
            QVector<QStringList> rows;
            // If the lookup returns several rows, the last one's id is kept.
            if (ReadCommandRows(lookup, &rows))
                for (const QStringList& r : rows) s.m_strStenClauseTxtId = TrimBlanks(r.value(0));
            // The text was copied out above, so the list item can be deleted once the grid has its
            // row.
            cr::AddGridRow(s, item, QStringLiteral("0"), s.m_strStenClauseTxtId, cr::kColItem);
            delete list->takeItem(i);
        }
    };
    move(s.lstEndorsement);
    move(s.lstAllOtherEndor);
    cr::SetRightEnabled(s, false);
    return false;
}

bool cmdOK_Click_Before(frmStdEndorsement& s) {
    const QString first = gstrAppMode.left(1).toUpper();
    // These modes close the screen without saving.
    if (first == u"Q" || first == u"X" || (first == u"E" && (gstrEndtTypeCd == u"80" || gstrEndtTypeCd == u"81"))) {
        forms::Unload(&s);
        return false;
    }
    forms::setMousePointer(forms::vbHourglass);
    // Puts "0" for a blank number first, since saveSelection places these members in its commands
    // unquoted.
    cr::TakeRowNumbers(s);
    if (s.grdSelEndorsement->Rows() == 0) {
        // The dialog's answer comes back in this global, so it is cleared first; an earlier yes
        // must not count for this save.
        gbSaveAnyway = false;
        frmValid* valid = LoadValidForm();
        valid->lstValid->clear();
        valid->lstValid->addItem(GetMessageText(kMsgNothingSelected));
        forms::ShowModal(valid);
        if (!gbSaveAnyway) {
            forms::setMousePointer(forms::vbDefault);
            return false;
        }
    }
    // Keeps both buttons from being pressed again while the save runs; a refused save turns them
    // back on so that the user can try again.
    s.cmdOK->setEnabled(false);
    s.cmdCancel->setEnabled(false);
    if (!saveSelection(s)) {
        // The server's refusal has been shown; the stored selection is as it was.
        forms::setMousePointer(forms::vbDefault);
        s.cmdOK->setEnabled(true);
        s.cmdCancel->setEnabled(true);
        return false;
    }
    forms::setMousePointer(forms::vbDefault);
    forms::Unload(&s);
    return false;
}

bool grdSelEndorsement_DblClick_Before(frmStdEndorsement& s) {
    // Exact: only the manuscript endorsement's own code, in its own case, opens its screen.
    if (TrimBlanks(s.grdSelEndorsement->Text().mid(60, 4)) != u"M000") return false;
    const bool work = gstrAppMode.right(1) == u"S";
    // Exactly one of the two flags is set to -1: mode "QS" ends in "S" and sets the work flag,
    // mode "Q" sets the policy flag.
    gbMansEndtWorkMode = work ? -1 : 0;
    gbMansEndtPolicyMode = work ? 0 : -1;
    if (QWidget* open = forms::loadedScreen(QStringLiteral("FrmMansendt"))) {
        // An instance still loaded is removed, and pending events are let through, before the
        // screen is shown anew.
        forms::Unload(open);
        forms::DoEvents();
    }
    ShowModalScreen(QStringLiteral("FrmMansendt"));
    return false;
}

bool DisplayDocumentInWord_Before(frmStdEndorsement& s, bool& result, qint64, const QString& sFileName) {
    // Set first, so that Cancel leaves the caller with a result of false.
    result = false;
    QVector<qint64> windows;
    if (s.FindOpenWindows(windows, 0, QStringLiteral("*"), QString::fromLatin1(wordproc::kWindowClass)) > 0) {
        // The box is titled with the program's file name without extension, in capitals:
        // viewer.exe gives VIEWER.
        const QString title = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toUpper();
        if (forms::MsgBox(GetMessageText(kMsgWordProcessorOpen), forms::vbOKCancel | forms::vbQuestion, title) ==
            forms::vbCancel)
            return false;
    }
    // Opened once; in an enquiry the document cannot be changed there.
    result = wordproc::ShowDocumentFile(sFileName, gstrAppMode.left(1).toUpper() == u"Q");
    forms::setMousePointer(forms::vbDefault);
    return false;
}

}  // namespace koru::StdEndorsement_ba
