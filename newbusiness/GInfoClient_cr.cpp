/*
 * Brings a client with its own producers into the general information screen, full or quick-quote.
 * The number box works through clientLookup and the name box through clientSearch; both leave the
 * client in work in the global gClientRecord, and the load then copies it to the screen. Producers
 * are taken slot by slot, name and code first and commission second: the full screen gets producer
 * objects in m_cProducers, the quick-quote screen gets its text boxes. Slots 0 and 1 come with the
 * client load, slot 2 with TakeClientAdditionalProducer. Because the record is global, both entry
 * paths keep a copy of it and compare client numbers afterwards.
 */
#include "newbusiness/GInfoClient_cr.h"

#include "clients/client_load.h"
#include "clients/open_search.h"
#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/services/addlfields.h"
#include "common/services/client_record.h"
#include "common/services/producer_record.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/ui/editgrid.h"
#include "common/ui/open_screen.h"
#include "newbusiness/frmGInfoML.h"
#include "newbusiness/ginfo_globals.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/controls.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/edits.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "producers/producer_load.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

namespace koru::GInfoML_cr {

namespace {

constexpr qint32 kMsgOtherClient = 287;
constexpr qint16 kKeyDelete = 46;

bool viewOnlyMode() { return gstrAppMode == u"XS" || gstrAppMode == u"QS" || gstrAppMode == u"RS"; }

QString clientNo(const ClientRecord& r) { return TrimBlanks(r.ClientId); }

// Resets the pointer on each way out of clientSearch, the early returns and a rethrown error
// included.
struct DefaultPointerOnExit {
    ~DefaultPointerOnExit() { forms::setMousePointer(forms::vbDefault); }
};

void clientLookup(GInfoScreen& s) {
    const ClientRecord kept = gClientRecord;
    // Despite its name this global carries the client number here: it is set just before
    // LoadClientRecord, as in clientSearch.
    gstrSelProducerCd = TrimBlanks(s.txtClientID->text());
    if (!gstrSelProducerCd.isEmpty() && LoadClientRecord()) {
        // The same number again copies nothing, so producers and commissions already changed on
        // the screen are not overwritten.
        if (clientNo(gClientRecord) != clientNo(kept)) {
            s.load_client_data();
            ApplyCommissionBoxRule(s);
        }
        return;
    }
    ClearClientRecord();
    s.txtInsuredName->clear();
    s.txtClientID->clear();
    if (frmGInfoML* full = s.fullScreen()) {
        if (full->m_cProducers)
            for (qint32 group = 1; group <= 3; ++group) full->m_cProducers->RemoveProducerByType(group);
        full->sLoadProducerData();
    } else {
        s.txtProdNo->clear();
        s.txtProducerCd->clear();
        s.txtComm[0]->setText(QStringLiteral("0"));
    }
}

void showClientName(GInfoScreen& s) {
    // QLineEdit signals a change only for a text that differs, so clearing first makes the box
    // report one even when the name is the same.
    s.txtInsuredName->clear();
    s.txtInsuredName->setText(ClientDisplayName());
}

// True while Client Name's search is opening or open.
bool searchOpen = false;

// The search steps of both name-box events; keyAscii is null for the Delete key. An error ends
// the steps (the event shows it): nothing runs on a half-taken client.
void clientSearch(GInfoScreen& s, qint16* keyAscii) {
    // A key typed while the search is up goes on to the search instead of opening a second one; a
    // Delete is simply ignored.
    if (searchOpen) {
        if (keyAscii) {
            HandKeyToOpenSearch(forms::loadedScreen(gfrmClientSearch.formName()), *keyAscii);
            *keyAscii = 0;
        }
        return;
    }
    const QScopedValueRollback<bool> opening(searchOpen, true);
    const DefaultPointerOnExit pointer;
    forms::setMousePointer(forms::vbHourglass);
    // Without a free connection no search opens, and the key is still taken so that it does not
    // land in the name box.
    if (SqlCancel(giDBConn) == 0) {
        if (keyAscii) *keyAscii = 0;
        return;
    }
    // The key that opened the search becomes its first search text: typing K starts it with K,
    // Delete starts it empty.
    gstrSearchKey = keyAscii ? QString(QChar(*keyAscii)) : QString();
    gbClientPickMode = true;
    const ClientRecord kept = gClientRecord;
    try {
        if (QWidget* search = LoadScreen(gfrmClientSearch, QStringLiteral("ClientSearch"))) forms::ShowModal(search);
    } catch (...) {
        // The error box ends the search; the client in work stays the one the screen shows.
        gClientRecord = kept;
        gbClientPickMode = false;
        throw;
    }
    const QString now = clientNo(gClientRecord), before = clientNo(kept);
    if (keyAscii) {
        // The same client came back: its record is read again by number and the name redrawn, but
        // its producers and commissions are not loaded anew.
        if (!before.isEmpty() && now == before) {
            gstrSelProducerCd = before;
            LoadClientRecord();
            *keyAscii = 0;
            showClientName(s);
            return;
        }
        // Reached for a different client, and also when no client was in work before, even if the
        // search ended without a choice.
        s.txtInsuredName->clear();
        s.load_client_data();
        ApplyCommissionBoxRule(s);
        *keyAscii = 0;
        return;
    }
    if (now != before) {
        s.load_client_data();
        ApplyCommissionBoxRule(s);
        return;
    }
    // Nothing new was picked after Delete: the copy from before the search goes back, without the
    // new read that the key press path makes.
    gClientRecord = kept;
    showClientName(s);
    gstrInsuredName = ClientDisplayName();
}

// A client producer's name: part 1, then the separator and part 2 (part 2 right-trimmed).
QString partsName(const ClientProducerSlot& slot, const QString& separator, bool dropEmptySecond) {
    // Parts North and Agency with a comma separator give "North, Agency". With an empty second
    // part dropEmptySecond leaves just "North"; without it the separator stays at the end.
    const QString second = RTrimBlanks(slot.NamePart2);
    if (dropEmptySecond && second.isEmpty()) return TrimBlanks(slot.NamePart1);
    return TrimBlanks(slot.NamePart1) + separator + second;
}

// The producer record's name after a read: name 1 (the last name), a blank, name 2.
QString recordName(const ProducerRecord& r) { return TrimBlanks(r.LastName) + u' ' + RTrimBlanks(r.FirstName); }

struct SlotBoxes {
    QLineEdit* name;
    QLineEdit* code;
};

SlotBoxes boxesOf(GInfoScreen& s, int k) {
    if (k == 0) return {s.txtProdNo, s.txtProducerCd};
    if (k == 1) return {s.txtSubProdNo, s.txtSubProducerCd};
    return {s.txtAddlProducer, s.txtAddlProducerCd};
}

// One client producer into the screen: the producer of the full screen (nullptr on the quick-
// quote screen) or the slot's boxes, with the name the producer record gives when it is found.
ProducerPtr takeClientProducer(GInfoScreen& s, int k, const QString& name, bool* found) {
    const ClientProducerSlot& slot = gClientRecord.Producers[k];
    const QString code = TrimBlanks(slot.ProducerCd);
    ProducerPtr p;
    if (s.isFullScreen()) {
        p = std::make_shared<clsCHNProducer>();
        p->setProducerName(name);
        p->setProducerCode(code);
    } else {
        boxesOf(s, k).name->setText(name);
        boxesOf(s, k).code->setText(code);
    }
    *found = false;
    gstrSelProducerCd = code;
    if (!code.isEmpty()) {
        // The letter belongs to the slot (M, S, A for 0, 1, 2) and has to be set before the read,
        // because ProducerRecordOfMode uses it afterwards to find the record. If no record is
        // found, the name from the client stays.
        static const char* const modes[] = {"M", "S", "A"};
        gstrProducerMode = QString::fromLatin1(modes[k]);
        if (LoadProducerRecord()) {
            *found = true;
            const QString read = recordName(*ProducerRecordOfMode(gstrProducerMode));
            if (p) p->setProducerName(read);
            else boxesOf(s, k).name->setText(read);
        }
    }
    return p;
}

// The client's commission for slot k, when it has one: the commission source, the box or the
// producer's commission, and the percent/amount option. False when there is none.
bool takeClientCommission(GInfoScreen& s, int k, const ProducerPtr& p, QString* source) {
    const ClientProducerSlot& slot = gClientRecord.Producers[k];
    if (ValCurrency(NormalizeNumberText(TrimBlanks(slot.Commission))) <= Currency() ||
        TrimBlanks(slot.NamePart1).isEmpty()) {
        // The additional producer passes a null source, as it keeps none.
        if (source) source->clear();
        s.txtComm[k]->setText(QString());
        return false;
    }
    // CL marks the rate as the client's own: load_commis leaves a commission with this source
    // alone instead of putting the default rate over it.
    if (source) *source = QStringLiteral("CL");
    const QString code = TrimBlanks(slot.ProducerCd), text = ClientCommissionText(slot.Commission);
    if (p) {
        if (p->ProducerCode() == code) p->setCommission(ValCurrency(text));
    } else if (TrimBlanks(boxesOf(s, k).code->text()) == code) {
        s.txtComm[k]->setText(text);
    }
    // Only kind P selects percent; any other kind, an empty one too, selects amount.
    forms::setValue(TrimBlanks(slot.CommissionKind) == u"P" ? s.optPct[k] : s.optAmount[k], 1);
    return true;
}

// A slot producer into the collection with its supervisors and related producer.
void addToPolicy(frmGInfoML& full, const ProducerPtr& p) {
    if (!p || p->ProducerCode().isEmpty()) return;
    // The collection may decline the producer, so the loop looks for this very object before its
    // dependants are added.
    full.m_cProducers->Add(p);
    // One the collection left out (a producer no slot took) brings no dependants either.
    for (const ProducerPtr& q : full.m_cProducers->GetAllProducers())
        if (q == p) {
            full.sRelatedProducer(p, false);
            return;
        }
}

}  // namespace

QString ClientDisplayName() {
    // The outer trim removes the joining blank when one part is empty, so a client with only a
    // last name gets no leading blank.
    return (TrimBlanks(gClientRecord.FirstName) + u' ' + TrimBlanks(gClientRecord.LastName)).trimmed();
}

void ApplyCommissionBoxRule(GInfoScreen& s) {
    // Works in both directions, so it also reopens a box that the previous client had closed. Box
    // 1 goes by the last producer type, which the client load resets and a producer read can
    // change, so the rule belongs directly after a load.
    s.txtComm[0]->setEnabled(TrimBlanks(gstrClientProdTypeCd) != u"DM");
    s.txtComm[1]->setEnabled(TrimBlanks(gstrProdCommTypeCd) != u"DM");
}

QString ClientCommissionText(const QString& stored) {
    // A stored 12.5 becomes 12.5000.
    return FormatNumberPattern(ValCurrency(NormalizeNumberText(TrimBlanks(stored))), QStringLiteral("#0.0000"));
}

void TakeClientAdditionalProducer(GInfoScreen& s) {
    const ClientProducerSlot& slot = gClientRecord.Producers[2];
    ProducerPtr p;
    if (!TrimBlanks(slot.NamePart1).isEmpty()) {
        bool found = false;
        p = takeClientProducer(s, 2, partsName(slot, QStringLiteral(" "), false), &found);
        if (p) {
            p->setProducerType(clsCHNProducer::kSlot3);
            p->setGroup(3);
            // A slot producer like the other two: its percentages may be changed in the grid.
            p->setOverride(QStringLiteral("N"));
        }
    } else {
        s.txtAddlProducer->clear();
        s.txtAddlProducerCd->clear();
    }
    // Without a commission the full screen's new producer object is dropped here and never reaches
    // the collection, while the quick-quote screen keeps the name and code already put in its
    // boxes.
    if (!takeClientCommission(s, 2, p, nullptr)) return;
    if (frmGInfoML* full = s.fullScreen(); full && p && !p->ProducerCode().isEmpty()) {
        addToPolicy(*full, p);
        // The core drew the grid before this producer came.
        full->sLoadProducerData();
    }
}

bool frmGInfoML_txtClientId_KeyPress_Core(GInfoScreen& s, qint16& KeyAscii) {
    if (viewOnlyMode()) {
        KeyAscii = 0;
        return false;
    }
    if (KeyAscii == 8) return true;
    if (KeyAscii == 13) {
        clientLookup(s);
        // The Enter was for the lookup: it does not go on to press the screen's OK.
        KeyAscii = 0;
        return true;
    }
    // A zeroed key is dropped: A is 65, above the 57 of the digit 9, so it never reaches the box.
    if (KeyAscii < '0' || KeyAscii > '9') KeyAscii = 0;
    return true;
}

bool frmGInfoML_txtClientID_LostFocus_Core(GInfoScreen& s) {
    // A box the user cannot change names no new client: leaving it must not clear the client.
    if (viewOnlyMode() || forms::Locked(s.txtClientID) || !s.txtClientID->isEnabled()) return true;
    // After an Enter the box already holds the number of the client in work, so this second lookup
    // finds the same client and copies nothing.
    clientLookup(s);
    return true;
}

bool frmGInfoML_txtInsuredName_KeyPress_Core(GInfoScreen& s, qint16& KeyAscii) {
    if (viewOnlyMode()) {
        KeyAscii = 0;
        return false;
    }
    if (forms::Locked(s.txtInsuredName)) return false;
    // Whatever the key, it opens the search and comes back as 0, so the name in the box is set by
    // code and not by typing.
    clientSearch(s, &KeyAscii);
    return true;
}

bool frmGInfoML_txtInsuredName_KeyDown_Core(GInfoScreen& s, qint16& KeyCode, qint16& Shift) {
    (void)Shift;
    if (KeyCode != kKeyDelete) return false;
    // Taken before the checks below, so Delete erases nothing in a locked or view-only box either.
    KeyCode = 0;
    if (viewOnlyMode() || forms::Locked(s.txtInsuredName)) return false;
    clientSearch(s, nullptr);
    return true;
}

bool frmGInfoML_load_client_data_Core(GInfoScreen& s, QString& m_strProdCommSrc, QString& m_strSubProdCommSrc) {
    TraceRoutine("frmGInfoML:load_client_data", 0);
    struct TraceExit {
        ~TraceExit() { TraceRoutine("frmGInfoML:load_client_data", 1); }
    } traceExit;
    const QString id = clientNo(gClientRecord);
    const QChar kind = gstrAppMode.isEmpty() ? QChar() : gstrAppMode.at(0).toUpper();
    // Only modes starting with E or N may change the client. In RS, with 1005 in the box and 1007
    // in the record, the load stops here; the box must therefore not be overwritten before this
    // test.
    if (!id.isEmpty() && id != TrimBlanks(s.txtClientID->text()) && kind != u'E' && kind != u'N') {
        forms::MsgBox(GetMessageText(kMsgOtherClient), forms::vbCritical, gstrAppTitle);
        // Refused: the after-hook must not take this client's tax number or producer either.
        return false;
    }
    // Emptied before the reads below, so a slot the new client does not fill cannot keep the
    // previous client's producer.
    ClearProducerRecord(gProducerMain);
    ClearProducerRecord(gProducerSub);
    ClearProducerRecord(gProducerAddl);
    // Until a producer is read here, the last producer type is the client's second one.
    gstrProdCommTypeCd = gstrClientSubProdTypeCd;
    gstrPolDetProdSourceCd.clear();
    frmGInfoML* full = s.fullScreen();
    if (!id.isEmpty()) {
        if (full) {
            full->m_cProducers = std::make_shared<clsCHNProducers>();
        } else {
            for (QLineEdit* box : {s.txtAddlProducer, s.txtAddlProducerCd, s.txtSubProdNo, s.txtSubProducerCd,
                                   s.txtProdNo, s.txtProducerCd})
                box->clear();
            for (auto* box : s.txtComm) box->setText(QStringLiteral("0"));
        }
        const QString name = ClientDisplayName();
        s.txtClientID->setText(id);
        s.txtInsuredName->setText(name);
        s.txtDBNumber->setText(TrimBlanks(gClientRecord.DunsNo));
        gstrInsuredName = name;
        s.txtCountry->setText(TrimBlanks(gClientRecord.CountryName));
    }
    if (!id.isEmpty() && s.cmbProdList->isEnabled()) {
        if (gstrAppMode.left(1).toUpper() != u"R") {
            if (!full && !TrimBlanks(gClientRecord.Producers[0].ProducerCd).isEmpty()) s.cmbProdList->clear();
            s.cmdPolicyDetail->setEnabled(false);
        }
        ProducerPtr main;
        if (!TrimBlanks(gClientRecord.Producers[0].NamePart1).isEmpty()) {
            bool found = false;
            main = takeClientProducer(s, 0, partsName(gClientRecord.Producers[0], QStringLiteral(", "), true), &found);
            if (main) {
                main->setProducerType(clsCHNProducer::kSlot1);
                main->setGroup(1);
                main->setOverride(QStringLiteral("N"));
            }
        }
        takeClientCommission(s, 0, main, &m_strProdCommSrc);
        if (full) addToPolicy(*full, main);

        ProducerPtr sub;
        if (!TrimBlanks(gClientRecord.Producers[1].NamePart1).isEmpty()) {
            bool found = false;
            sub = takeClientProducer(s, 1, partsName(gClientRecord.Producers[1], QStringLiteral(" "), false), &found);
            // Unlike the main producer, a sub-producer gets its slot and group only when its
            // record was read. One left without them may be declined by the collection, which is
            // why addToPolicy checks.
            if (sub && found) {
                sub->setProducerType(clsCHNProducer::kSlot2);
                sub->setGroup(2);
                sub->setOverride(QStringLiteral("N"));
            }
        } else {
            s.txtSubProdNo->clear();
            s.txtSubProducerCd->clear();
        }
        // Also called without a sub-producer: the blank name then makes it empty the commission
        // source and the box.
        takeClientCommission(s, 1, sub, &m_strSubProdCommSrc);
        if (full) addToPolicy(*full, sub);
    }
    if (full) full->sLoadProducerData();
    LoadClientMarketSegment(s.widget());
    return true;
}

bool frmGInfoML_GetBookName_Core(GInfoScreen& s, const QString& EffectiveDate) {
    if (ValInt32(TrimBlanks(gClientRecord.InsuredTypeCd)) >= 3) s.SetBookEffectiveName(EffectiveDate);
    return true;
}

bool frmGInfoML_SetBookEffectiveName_Core(GInfoScreen& s, const QString& EffectiveDate) {
    if (gbClientTableSearched || gbProspectTableSearched) return true;
    QString text = QStringLiteral("Execute cl_cr_enq_book_name ");
    for (const QString& v : {gstrRefGroupCd, gstrPolicyIssOffCd, s.txtClientID->text(), gstrPolicyNo})
        text += SQL_FormatValue(TrimBlanks(v), 1) + QStringLiteral(", ");
    text += QString::number(glCertNo) + QStringLiteral(", ") + SqlDateLiteral(TrimBlanks(EffectiveDate));
    if (SQL_Select(giDBConn, text) != dbclient::SUCCEED) {
        SQL_FlushResults(giDBConn);
        return true;
    }
    while (true) {
        const int rc = SqlNextRow(giDBConn);
        // FAIL has to end the loop as well, or a broken read would repeat forever. With several
        // rows the last one stays on the screen.
        if (rc == dbclient::NO_MORE_ROWS || rc == dbclient::FAIL) break;
        s.txtInsuredName->setText(TrimBlanks(SqlData(giDBConn, 1)));
        s.txtBookName->setText(TrimBlanks(SqlData(giDBConn, 2)));
        ShowServerDate(s.txtEffectiveDate, SqlData(giDBConn, 3));
    }
    SQL_FlushResults(giDBConn);
    return true;
}

}  // namespace koru::GInfoML_cr
