/*
 * Keeps the producer grid of the full screen in step with the producer list, the three global slot
 * records and the producer boxes. A key or an edited cell changes the list first, and the grid,
 * totals and commission boxes are then painted again from it, so the list is what counts and the
 * grid is its picture. Grid row n is the list's producer n, which is how the handlers get from the
 * active row to a producer. When a slot's producer changes, its supervisors and related producer
 * are removed before those of the new one are read. Without a full screen or a producer list the
 * grid's handlers do nothing.
 */
#include "newbusiness/GInfoProducers_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/policylookup.h"
#include "common/services/producer_record.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "newbusiness/GInfoProducerBoxes_cr.h"
#include "newbusiness/frmGInfoML.h"
#include "platform/forms/controls.h"
#include "platform/forms/edits.h"
#include "platform/forms/grid.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "producers/producer_load.h"
#include "shell/startup_steps.h"
#include "common/ui/open_screen.h"

#include <QApplication>
#include <QDate>
#include <QPalette>
#include <QPushButton>

namespace koru::GInfoML_cr {

namespace {

constexpr qint32 kMsgAlreadyProducer = 2610;
constexpr qint32 kMsgOverHundred = 12031;
constexpr qint32 kMsgFlaggedProducer = 12166;
constexpr qint32 kYellow = 0x00FFFF;  // BGR
constexpr int kColCode = 1, kColName = 2, kColOverride = 3, kColComm = 4, kColShare = 5;

QString percent(Currency value) { return value.toText(2); }

// Leaves the box alone while the user types in it, and also when it already holds the same value,
// so a text such as "5" is not rewritten as "5.00". Because a box with the focus is not written,
// ProducerCommission_Change_Core can tell typing from a refresh.
void showInBox(forms::AmountEdit* box, Currency value) {
    if (box->hasFocus() || box->Value() == value) return;
    box->setText(percent(value));
}

void criticalBox(qint32 message) { forms::MsgBox(GetMessageText(message), forms::vbCritical, gstrAppTitle); }

// What the producer lookup and search need to know about a slot. A null record marks a row that is
// no slot's own producer, and the key handler tests for that before it uses the record.
struct SlotOf {
    QString mode;
    ProducerRecord* record = nullptr;
};

// The producer mode and record of a slot producer's type; no record for a supervisor or the
// related producer.
SlotOf slotOf(qint32 type) {
    switch (type) {
    case clsCHNProducer::kSlot1: return {QStringLiteral("M"), &gProducerMain};
    case clsCHNProducer::kSlot2: return {QStringLiteral("S"), &gProducerSub};
    case clsCHNProducer::kSlot3: return {QStringLiteral("A"), &gProducerAddl};
    default: return {};
    }
}

// Restores the normal pointer however the key press ends.
struct DefaultPointerOnExit {
    ~DefaultPointerOnExit() { forms::setMousePointer(forms::vbDefault); }
};

// Builds a supervisor or related producer from a result row: code, name, commission and override
// come from columns 0, 1, 4 and 5. The group is the owner's slot, which ties the row to its owner.
// A supervisor takes over the owner's share, while a related producer starts with a share of zero.
ProducerPtr dependant(const QStringList& row, const clsCHNProducer& owner, qint32 type) {
    auto p = std::make_shared<clsCHNProducer>();
    p->setProducerCode(row.value(0));
    p->setProducerName(row.value(1));
    const QString commission = NormalizeNumberText(row.value(4).trimmed());
    p->setCommission(ValCurrency(commission));
    p->setOverride(row.value(5));
    p->setMainProducer(owner.ProducerCode());
    p->setProducerType(type);
    p->setShareProd(type == clsCHNProducer::kSupervisor ? owner.ShareProd() : Currency());
    p->setGroup(owner.ProducerType());
    return p;
}

// The policy in work as the stored supervisor and campaign rows are keyed.
QString policyKeyArgs() {
    // The values are passed by position, so their order must stay that of the procedures'
    // parameters. The supervisor query puts the supervisor's code in front of them and the
    // campaign query passes them alone.
    return SQL_FormatValue(gstrPolicyNo, 1) + u',' + QString::number(glCertNo) + u',' +
           SQL_FormatValue(gstrRenewalCertNo, 1) + u',' + QString::number(glEndorNo) + u',' +
           SQL_FormatValue(gstrPolicyIssOffCd, 1) + u',' + SQL_FormatValue(gstrRefNo, 1) + u',' +
           SQL_FormatValue(gstrWipIterNo, 1);
}

void enablePolicyDetail(GInfoScreen& s) {
    // Needs both a code in the main producer's record and a chosen product; a list index of -1
    // means that none is chosen. Callers must bring the record up to date first, because the grid
    // is not looked at here.
    s.cmdPolicyDetail->setEnabled(!TrimBlanks(gProducerMain.ProducerCd).isEmpty() && forms::ListIndex(s.cmbProdList) >= 0);
}

// Step 6 of a key in the grid: the main producer decides the production source and whether the
// policy details may be opened.
void afterMainProducerKey(frmGInfoML& s, const clsCHNProducer& p) {
    // A new policy looks up its production source again, which also sets the button. The other
    // modes only set the button and keep the source they have.
    if (p.ProducerType() == clsCHNProducer::kSlot1) {
        if (gstrAppMode == u"NS") RefreshProductionSource(s);
        else enablePolicyDetail(s);
    }
    s.m_bMainProd = true;
}

// Takes the working copy as the slot's producer: the row, and the slot record in step with it.
void takeWorkingCopy(frmGInfoML& s, const ProducerPtr& p, ProducerRecord* record, const ProducerRecord& working,
                     bool lastNameFirst) {
    *record = working;
    const QString code = TrimBlanks(working.ProducerCd);
    p->setProducerCode(code);
    ShowSlotRecordInBoxes(s, int(p->ProducerType()) - 1);
    if (code.isEmpty()) {
        p->setProducerName(QString());
        return;
    }
    const QString first = RTrimBlanks(working.FirstName), last = RTrimBlanks(working.LastName);
    // A producer found by search is shown as "Doe, Ann", one entered by code as "Ann Doe". Without
    // a first name both forms give just "Doe".
    if (lastNameFirst) p->setProducerName(first.isEmpty() ? last : last + QStringLiteral(", ") + first);
    else p->setProducerName((first.trimmed() + u' ' + last.trimmed()).trimmed());
    s.sRelatedProducer(p, false);
}

// Enter in the code column. working comes in as a copy of the slot's present record, so when the
// typed code cannot be loaded the slot gets its old producer back, dependants included. A code
// held by another slot empties this one instead.
void codeEntered(frmGInfoML& s, const ProducerPtr& p, const SlotOf& slot, ProducerRecord working) {
    forms::Grid& g = *s.sprProducer;
    g.setRow(g.ActiveRow());
    g.setCol(g.ActiveCol());
    gstrProducerMode = slot.mode;
    const QString typed = g.Text();
    // A blank cell ends here, before the dependants are removed, so the slot keeps its producer.
    if (TrimBlanks(typed).isEmpty()) return;
    gstrSelProducerCd = typed;
    s.sRemoveRelatedProducer(p);
    if (LoadProducerRecord()) {
        working = *slot.record;
        const ProducerPtr current = s.m_cProducers->GetProducerByType(p->ProducerType());
        const QString currentCode = current ? current->ProducerCode() : QString();
        // The list still holds the slot's old code at this point, so typing the same code again is
        // not taken for a duplicate. With slot 1 on 100 and slot 2 on 200, typing 100 in slot 2 is
        // refused and typing 200 is accepted.
        if (s.m_cProducers->IsExisting(working.ProducerCd) && TrimBlanks(typed) != currentCode) {
            criticalBox(kMsgAlreadyProducer);
            ClearProducerRecord(working);
        }
    }
    takeWorkingCopy(s, p, slot.record, working, false);
    if (p->ProducerCode().isEmpty()) {
        // A slot left empty must not keep its rates, or they would stay in the row without a
        // producer.
        p->setCommission(Currency());
        p->setShareProd(Currency());
    }
    s.sLoadProducerData();
    afterMainProducerKey(s, *p);
}

// A key in the name column opens the producer search with that character as its search key. The
// search hands its choice back through the slot's global record. If the pending results cannot be
// cancelled, the search is skipped and the key stays as typed.
void nameKey(frmGInfoML& s, const ProducerPtr& p, const SlotOf& slot, ProducerRecord working, qint16& KeyAscii) {
    {
        const DefaultPointerOnExit pointer;
        forms::setMousePointer(forms::vbHourglass);
        gstrSearchKey = QString(QChar(KeyAscii));
        // Results still pending cannot be given up: the search would read them.
        if (SqlCancel(giDBConn) != 0) {
            gstrProducerMode = slot.mode;
            // Emptied before the search, so that a code found there afterwards can only mean a
            // choice made in it. Left empty, the record is filled again from working, which still
            // holds the producer from before the key.
            ClearProducerRecord(*slot.record);
            DisableMainMenu();
            try {
                if (QWidget* search = LoadScreen(gfrmProducerSearch, QStringLiteral("ProducerSearch")))
                    forms::ShowModal(search);
            } catch (...) {
                // The slot keeps its producer: the error box ends the key.
                *slot.record = working;
                throw;
            }
            if (!TrimBlanks(slot.record->ProducerCd).isEmpty()) working = *slot.record;
            // Needed even when nothing was picked: takeWorkingCopy reads the dependants of the
            // kept producer again and would otherwise add them to the ones still in the list.
            s.sRemoveRelatedProducer(p);
            // Codes compare trimmed: the slot's own producer picked again is no other slot's.
            const ProducerPtr current = s.m_cProducers->GetProducerByType(p->ProducerType());
            const QString currentCode = current ? current->ProducerCode() : QString();
            if (s.m_cProducers->IsExisting(working.ProducerCd) && TrimBlanks(working.ProducerCd) != currentCode) {
                criticalBox(kMsgAlreadyProducer);
                ClearProducerRecord(working);
            }
            const QString flag = TrimBlanks(working.StatusCd);
            // Only a blank status or "N" lets the producer in. With another status the working
            // copy is cleared, and the slot ends up empty rather than with its former producer.
            if (!flag.isEmpty() && flag != u"N") {
                criticalBox(kMsgFlaggedProducer);
                ClearProducerRecord(working);
            }
            takeWorkingCopy(s, p, slot.record, working, true);
            s.sLoadProducerData();
            KeyAscii = 0;
        }
    }
    // Runs after the block above has closed, so the pointer is back to normal, and also when the
    // search was skipped.
    afterMainProducerKey(s, *p);
}

}  // namespace

void RefreshProductionSource(GInfoScreen& s) {
    // Cleared before the default is looked up, so that the source of the former main producer does
    // not linger.
    gstrPolDetProdSourceCd.clear();
    GetDefaultProdSrc();
    enablePolicyDetail(s);
}

// Read from the palette at each call and turned into the BGR number that the grid's cell colours
// take.
qint32 WindowBackgroundColor() { return forms::BgrFromColor(QApplication::palette().color(QPalette::Base)); }

// Paints the grid from the list and changes nothing in the list. The row count is set first, so
// rows of removed producers disappear. Other handlers also call it to undo a refused edit, since
// it writes the kept values back over the cell.
bool frmGInfoML_sLoadProducerData_Core(GInfoScreen& screen) {
    // No DoEvents here: the refresh runs inside other handlers, which must not be entered again.
    frmGInfoML* s = screen.fullScreen();
    if (!s || !s->m_cProducers) return true;
    const clsCHNProducers& all = *s->m_cProducers;
    forms::Grid& g = *s->sprProducer;
    g.setMaxRows(all.Count());
    const bool plain = gstrAppMode == u"QS" || gstrAppMode == u"XS";
    // The main producer's code and name are yellow for a new policy, and for an endorsement only
    // when it changes the producer.
    const bool mainYellow = gstrAppMode == u"NS" || (gstrAppMode == u"ES" && gbProducerChangeEndt);
    const qint32 window = WindowBackgroundColor();
    const auto write = [&g](int row, const clsCHNProducer& p) {
        g.setTextMatrix(row, kColCode, p.ProducerCode());
        g.setTextMatrix(row, kColName, p.ProducerName());
        g.setTextMatrix(row, kColOverride, p.Override());
        g.setTextMatrix(row, kColComm, percent(p.Commission()));
        g.setTextMatrix(row, kColShare, percent(p.ShareProd()));
        // Supervisors and the related producer come from the database: their rows are not edited.
        const bool dependant = p.ProducerType() == clsCHNProducer::kSupervisor ||
                               p.ProducerType() == clsCHNProducer::kRelated;
        g.setCellLocked(row, -1, dependant);
    };
    const auto colour = [&g](int row, qint32 bgr) {
        g.setCellBackColor(row, kColCode, bgr);
        g.setCellBackColor(row, kColName, bgr);
    };
    for (qint16 i = 1; i <= all.Count(); ++i) {
        const clsCHNProducer& p = *all.GetProducer(i);
        if (p.ProducerType() == clsCHNProducer::kRelated) continue;
        write(i, p);
        if (plain) colour(i, window);
        else if (p.ProducerType() == clsCHNProducer::kSlot1) colour(i, mainYellow ? kYellow : window);
        else if (p.Group() == 2 || p.Group() == 3) colour(i, window);
    }
    // Related producers are written in a second pass, at their own list position and without a
    // colour of their own.
    for (qint16 i = 1; i <= all.Count(); ++i)
        if (all.GetProducer(i)->ProducerType() == clsCHNProducer::kRelated) write(i, *all.GetProducer(i));
    s->lblTotalComm->setText(percent(all.GetCommissionTotal()));
    s->lblTotalShare->setText(percent(all.GetShareProdTotal()));
    // A slot's commission box shows its line's Comm %; the box being typed into keeps its text.
    for (int k = 0; k < 3; ++k) {
        const ProducerPtr p = all.GetProducerByType(clsCHNProducer::kSlot1 + k);
        if (p) showInBox(s->txtComm[size_t(k)], p->Commission());
    }
    return true;
}

// Only adds to the list: for a producer that already has dependants, sRemoveRelatedProducer has to
// come first. It reads supervisors, then their stored commissions where those apply, then the
// related producers. Rows without a code are left out, and a query that fails just adds nothing,
// as the result is true either way.
bool frmGInfoML_sRelatedProducer_Core(GInfoScreen& screen, const ProducerPtr& cProd, bool bFormLoadFg) {
    frmGInfoML* s = screen.fullScreen();
    if (!s || !cProd || !s->m_cProducers) return true;
    const qint32 timesRenewed = ValInt32(TrimBlanks(gstrTimesRenewed));
    QVector<QStringList> rows;
    if (ReadCommandRows(QStringLiteral("Exec CL_CHN_GET_SALES_SUPERVISOR ") + SQL_FormatValue(gstrRefGroupCd, 1) + u',' +
                            SQL_FormatValue(cProd->ProducerCode(), 1) + u',' + SQL_FormatValue(gstrProductCd, 1) +
                            u',' + SQL_FormatValue(QString::number(timesRenewed), 2) + u',' +
                            SQL_FormatValue(gstrPriorPolicyNo, 1),
                        &rows))
        for (const QStringList& row : rows) {
            ProducerPtr p = dependant(row, *cProd, clsCHNProducer::kSupervisor);
            if (!p->ProducerCode().isEmpty()) s->m_cProducers->Add(p);
        }

    // In mode QS, or while loading a policy never renewed, the commission stored with the policy
    // replaces the one just read. Otherwise, as after a key in the grid, the supervisor keeps the
    // rate from the first query. If no stored row comes back, that rate stays too.
    if (gstrAppMode == u"QS" || (timesRenewed == 0 && bFormLoadFg)) {
        const auto dependants = s->m_cProducers->GetRelatedProducers(*cProd);
        for (const ProducerPtr& sup : dependants->GetAllProducers()) {
            if (sup->ProducerType() != clsCHNProducer::kSupervisor) continue;
            QVector<QStringList> stored;
            if (!ReadCommandRows(QStringLiteral("Exec CL_CHN_POL_SUPERVISOR_COMM ") +
                                     SQL_FormatValue(sup->ProducerCode(), 1) + u',' + policyKeyArgs(),
                                 &stored))
                continue;
            for (const QStringList& row : stored)
                sup->setCommission(ValCurrency(NormalizeNumberText(row.value(0).trimmed())));
        }
    }

    QString related;
    if (gstrAppMode != u"QS") {
        // The manager of the policy details goes first, and the general one stands in when that is
        // blank. The month is today's in two digits, "03" in March, so the result can differ from
        // month to month.
        const QString manager = TrimBlanks(gstrPolDetManagerCd).isEmpty() ? TrimBlanks(gstrManagerCd)
                                                                          : TrimBlanks(gstrPolDetManagerCd);
        related = QStringLiteral("Exec CL_CHN_GET_SALESCAMPPROD ") + SQL_FormatValue(gstrRefGroupCd, 1) + u',' +
                  SQL_FormatValue(cProd->ProducerCode(), 1) + u',' + SQL_FormatValue(manager, 1) + u',' +
                  SQL_FormatValue(gstrPolDetDeptCd, 1) + u',' +
                  SQL_FormatValue(QDate::currentDate().toString(QStringLiteral("MM")), 1);
    } else {
        related = QStringLiteral("Exec CL_CHN_POL_SALES_CAMP ") + policyKeyArgs();
    }
    // The same list served for the supervisors; emptied, so that none of their rows can be taken
    // for a related producer.
    rows.clear();
    if (ReadCommandRows(related, &rows))
        for (const QStringList& row : rows) {
            ProducerPtr p = dependant(row, *cProd, clsCHNProducer::kRelated);
            if (!p->ProducerCode().isEmpty()) s->m_cProducers->Add(p);
        }
    return true;
}

bool frmGInfoML_sRemoveRelatedProducer_Core(GInfoScreen& screen, const ProducerPtr& cProd) {
    frmGInfoML* s = screen.fullScreen();
    if (s && cProd && s->m_cProducers) s->m_cProducers->RemoveRelatedProducer(*cProd);
    return true;
}

bool frmGInfoML_cmdProdAdd_Click_Core(GInfoScreen& screen) {
    frmGInfoML* s = screen.fullScreen();
    if (!s || gstrAppMode == u"QS" || !s->m_cProducers) return true;
    qint32 slot = 0;
    // Finds the lowest free slot: with slots 1 and 3 taken the new row becomes slot 2. With all
    // three taken nothing is added.
    for (qint32 k = clsCHNProducer::kSlot1; k <= clsCHNProducer::kSlot3 && slot == 0; ++k)
        if (!s->m_cProducers->HasProducerType(k)) slot = k;
    if (slot == 0) return true;
    forms::DoEvents();
    forms::Grid& g = *s->sprProducer;
    // A row still without code or name blocks another one, so blank rows cannot pile up. Row 0 is
    // tested as well and must have text in both columns.
    for (int row = 0; row <= g.MaxRows(); ++row)
        if (g.TextMatrix(row, kColCode).isEmpty() || g.TextMatrix(row, kColName).isEmpty()) return true;
    g.setMaxRows(g.MaxRows() + 1);
    auto p = std::make_shared<clsCHNProducer>();
    // Override "N" is what lets the new row's rates be edited; the change handler turns down the
    // others.
    p->setOverride(QStringLiteral("N"));
    p->setProducerType(slot);
    p->setGroup(slot);
    s->m_cProducers->Add(p);
    s->sLoadProducerData();
    return true;
}

// Empties a slot everywhere: record, boxes, list and grid. Returns false, with nothing changed,
// for a supervisor or related producer, so those rows cannot be deleted on their own. For a new
// policy, losing the main producer also clears the production source and closes the policy details
// button.
bool DropSlotProducer(frmGInfoML& s, const ProducerPtr& p) {
    switch (p->ProducerType()) {
    case clsCHNProducer::kSlot1:
        ClearProducerRecord(gProducerMain);
        if (gstrAppMode == u"NS") {
            gstrProdnSrcCd.clear();
            gstrPolDetProdSourceCd.clear();
            s.cmdPolicyDetail->setEnabled(false);
        }
        break;
    case clsCHNProducer::kSlot2: ClearProducerRecord(gProducerSub); break;
    case clsCHNProducer::kSlot3: ClearProducerRecord(gProducerAddl); break;
    default: return false;
    }
    ShowSlotRecordInBoxes(s, int(p->ProducerType()) - 1);
    // Has to be cleared here, because the refresh writes a commission box only for a slot that has
    // a producer in the list.
    s.txtComm[size_t(p->ProducerType() - 1)]->clear();
    s.m_cProducers->RemoveProducerByType(p->Group());
    for (qint32 k = clsCHNProducer::kSlot1; k <= clsCHNProducer::kSlot3; ++k)
        if (const ProducerPtr q = s.m_cProducers->GetProducerByType(k)) {
            // The dependants of each slot still filled are removed and read again, in that order,
            // so that none is added on top of its old entry.
            s.sRemoveRelatedProducer(q);
            s.sRelatedProducer(q, false);
        }
    s.sLoadProducerData();
    return true;
}

bool frmGInfoML_cmdProdDel_Click_Core(GInfoScreen& screen) {
    frmGInfoML* s = screen.fullScreen();
    if (!s || gstrAppMode == u"QS" || !s->m_cProducers) return true;
    const ProducerPtr p = s->m_cProducers->GetProducer(qint16(s->sprProducer->ActiveRow()));
    if (!p) {
        s->sLoadProducerData();
        return true;
    }
    DropSlotProducer(*s, p);
    return true;
}

bool frmGInfoML_sprProducer_DblClick_Core(GInfoScreen& screen) {
    frmGInfoML* s = screen.fullScreen();
    if (!s || !s->m_cProducers) return true;
    forms::Grid& g = *s->sprProducer;
    const ProducerPtr p = s->m_cProducers->GetProducer(qint16(g.ActiveRow()));
    if (!p) return true;
    // Edit mode: a locked cell opens no editor.
    const bool slotProducer = p->ProducerType() >= clsCHNProducer::kSlot1 && p->ProducerType() <= clsCHNProducer::kSlot3;
    // Sets the same lock as the refresh: the rows of the three slots can be edited, and those of
    // dependants stay closed.
    g.setCellLocked(g.ActiveRow(), -1, !slotProducer);
    return true;
}

// Sets a producer's share or commission and returns false when it was refused, in which case the
// producer's rate is zero and the caller shows "0.00". Exactly 100 is accepted. The grid is not
// repainted here, so callers follow with sLoadProducerData.
bool SetProducerRate(frmGInfoML& s, const ProducerPtr& p, bool share, Currency value) {
    const auto setValue = [&p, share](Currency v) {
        if (share) p->setShareProd(v);
        else p->setCommission(v);
    };
    const Currency hundred = Currency::fromWhole(100);
    if (value > hundred) {
        criticalBox(kMsgOverHundred);
        setValue(Currency());
        return false;
    }
    // Stored before the totals are checked, because they are computed from the list. With 60 in
    // slot 1, a share of 50 for slot 2 brings the total to 110, so slot 2 goes back to zero and
    // slot 1 keeps its 60.
    setValue(value);
    if (share) {
        const auto dependants = s.m_cProducers->GetRelatedProducers(*p);
        for (const ProducerPtr& d : dependants->GetAllProducers())
            if (d->ProducerType() == clsCHNProducer::kSupervisor) d->setShareProd(value);
    }
    if (s.m_cProducers->GetCommissionTotal() > hundred || s.m_cProducers->GetShareProdTotal() > hundred) {
        criticalBox(kMsgOverHundred);
        setValue(Currency());  // the supervisors keep the share just given to them
        return false;
    }
    return true;
}

bool frmGInfoML_sprProducer_Change_Core(GInfoScreen& screen, qint32 Col, qint32 Row) {
    frmGInfoML* s = screen.fullScreen();
    if (!s || !s->m_cProducers) return true;
    // The changed cell, not the cursor: a click on another cell ends the edit after moving it.
    const ProducerPtr p = s->m_cProducers->GetProducer(qint16(Row));
    if (!p || (Col != kColComm && Col != kColShare)) return true;
    if (p->Override() != u"N") {
        s->sLoadProducerData();  // the cell shows the value kept
        return true;
    }
    forms::Grid& g = *s->sprProducer;
    // Text and setText work on the grid's current cell, so the cursor has to be put on the changed
    // cell both for reading the value and for writing "0.00".
    g.setRow(Row);
    g.setCol(Col);
    const Currency value = ValCurrency(NormalizeNumberText(g.Text().trimmed()));
    if (!SetProducerRate(*s, p, Col == kColShare, value)) g.setText(QStringLiteral("0.00"));
    s->sLoadProducerData();
    return true;
}

bool frmGInfoML_sprProducer_KeyPress_Core(GInfoScreen& screen, qint16& KeyAscii) {
    frmGInfoML* s = screen.fullScreen();
    if (!s || !s->m_cProducers) return true;
    forms::Grid& g = *s->sprProducer;
    const ProducerPtr p = s->m_cProducers->GetProducer(qint16(g.ActiveRow()));
    if (!p) return true;
    // These rows take no typing: the key is swallowed and the row painted again from the list.
    if (p->Override() == u"C" || p->Override() == u"Y") {
        KeyAscii = 0;
        s->sLoadProducerData();
        return true;
    }
    s->m_bMainProd = false;
    const SlotOf slot = slotOf(p->ProducerType());
    if (!slot.record) {
        KeyAscii = 0;
        return true;
    }
    s->m_bMainProd = p->ProducerType() == clsCHNProducer::kSlot1;
    // A copy and not a reference, because the lookup and the search overwrite the global record
    // while the old producer may still be needed.
    const ProducerRecord working = *slot.record;
    // In the code column only Enter starts the lookup, and the digits before it just go into the
    // cell. In the name column any key goes to the search. Keys elsewhere leave the producer alone
    // and only refresh what depends on the main one.
    if (g.ActiveCol() == kColCode && KeyAscii == 13) {
        codeEntered(*s, p, slot, working);
    } else if (g.ActiveCol() == kColName) {
        nameKey(*s, p, slot, working, KeyAscii);
    } else {
        afterMainProducerKey(*s, *p);
    }
    return true;
}

}  // namespace koru::GInfoML_cr
