#include "newbusiness/GInfoProducerBoxes_cr.h"

#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/services/producer_record.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/ui/open_screen.h"
#include "newbusiness/GInfoProducers_cr.h"
#include "newbusiness/frmGInfoML.h"
#include "newbusiness/ginfo_screen.h"
#include "platform/forms/controls.h"
#include "platform/forms/edits.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "producers/producer_load.h"
#include "shell/startup_steps.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace koru::GInfoML_cr {

namespace {

constexpr qint32 kMsgNoProducer = 1747;
constexpr qint32 kMsgRemoveProducer = 1748;
constexpr qint32 kMsgAlreadyProducer = 2610;
constexpr int kProducerTab = 2;

struct Boxes {
    QLineEdit* name;
    QLineEdit* code;
    QLineEdit* comm;
    ProducerRecord* record;
    const char* mode;
};

Boxes boxes(GInfoScreen& s, int slot) {
    if (slot == 0) return {s.txtProdNo, s.txtProducerCd, s.txtComm[0], &gProducerMain, "M"};
    if (slot == 1) return {s.txtSubProdNo, s.txtSubProducerCd, s.txtComm[1], &gProducerSub, "S"};
    return {s.txtAddlProducer, s.txtAddlProducerCd, s.txtComm[2], &gProducerAddl, "A"};
}

// Last name, ", " and first name; the main producer's name search drops ", " without a first name.
QString shownName(const ProducerRecord& r, bool lastAloneWithoutFirst) {
    const QString first = RTrimBlanks(r.FirstName), last = RTrimBlanks(r.LastName);
    if (lastAloneWithoutFirst && first.isEmpty()) return last;
    return last + QStringLiteral(", ") + first;
}

QString& nameOnEntry(GInfoScreen& s, int slot) { return slot == 0 ? s.m_strProdNameOnEntry : s.m_strSubProdNameOnEntry; }

// No other slot of the grid holds a producer.
bool onlySlotProducer(const clsCHNProducers& all, const ProducerPtr& p) {
    for (qint32 k = clsCHNProducer::kSlot1; k <= clsCHNProducer::kSlot3; ++k)
        if (const ProducerPtr q = all.GetProducerByType(k); q && q != p && !q->ProducerCode().isEmpty()) return false;
    return true;
}

// The full screen keeps its producers in the grid: the producer a box now holds is its slot's
// producer there, with its supervisors and related producer; a box left without one empties the
// slot, so that the grid, the record and the boxes never name different producers.
void takeIntoGrid(GInfoScreen& s, int slot) {
    frmGInfoML* full = s.fullScreen();
    if (!full || !full->m_cProducers) return;
    const Boxes b = boxes(s, slot);
    const qint32 type = clsCHNProducer::kSlot1 + slot;
    const QString code = TrimBlanks(b.record->ProducerCd);
    ProducerPtr p = full->m_cProducers->GetProducerByType(type);
    if (code.isEmpty()) {
        if (p && !p->ProducerCode().isEmpty()) DropSlotProducer(*full, p);
        return;
    }
    if (p && p->ProducerCode() == code) return;
    if (full->m_cProducers->IsExisting(code)) {
        // Another slot's producer already.
        forms::MsgBox(GetMessageText(kMsgAlreadyProducer), forms::vbCritical, gstrAppTitle);
        ClearProducerRecord(*b.record);
        b.name->clear();
        b.code->clear();
        if (p && !p->ProducerCode().isEmpty()) DropSlotProducer(*full, p);
        return;
    }
    const bool added = !p;
    // A slot taking its first producer (a new row, or the blank one Add left).
    const bool fresh = added || p->ProducerCode().isEmpty();
    if (added) {
        p = std::make_shared<clsCHNProducer>();
        p->setOverride(QStringLiteral("N"));
        p->setProducerType(type);
        p->setGroup(type);
    } else {
        full->sRemoveRelatedProducer(p);
    }
    p->setProducerCode(code);
    p->setProducerName(b.name->text());
    if (added) full->m_cProducers->Add(p);
    full->sRelatedProducer(p, false);
    if (fresh) {
        // A commission typed before the producer was chosen is its rate in the grid.
        if (!TrimBlanks(b.comm->text()).isEmpty()) SetProducerRate(*full, p, false, s.txtComm[size_t(slot)]->Value());
        // The boxes have no share: the policy's only producer takes the whole production.
        if (full->m_cProducers->GetShareProdTotal() == Currency() && onlySlotProducer(*full->m_cProducers, p))
            SetProducerRate(*full, p, true, Currency::fromWhole(100));
    }
    full->sLoadProducerData();
}

void codeLookup(GInfoScreen& s, int slot) {
    const Boxes b = boxes(s, slot);
    gstrSelProducerCd = TrimBlanks(b.code->text());
    if (gstrSelProducerCd.isEmpty()) return;
    gstrProducerMode = QString::fromLatin1(b.mode);
    if (LoadProducerRecord()) {
        b.name->setText(shownName(*b.record, false));
        b.comm->setEnabled(TrimBlanks(gstrProdCommTypeCd) != u"DM");
    } else {
        b.code->clear();
        if (slot == 1) {
            b.name->clear();
            b.comm->clear();
        }
    }
    takeIntoGrid(s, slot);
}

}  // namespace

void ShowSlotRecordInBoxes(GInfoScreen& s, int slot) {
    const Boxes b = boxes(s, slot);
    const QString code = TrimBlanks(b.record->ProducerCd);
    b.code->setText(code);
    if (code.isEmpty()) b.name->clear();
    else b.name->setText(shownName(*b.record, slot == 0));
}

bool ProducerName_GotFocus_Core(GInfoScreen& s, int slot) {
    s.SSTab->setCurrentIndex(kProducerTab);
    nameOnEntry(s, slot) = boxes(s, slot).name->text();
    return true;
}

bool ProducerName_KeyPress_Core(GInfoScreen& s, int slot, qint16& KeyAscii) {
    const Boxes b = boxes(s, slot);
    forms::setMousePointer(forms::vbHourglass);
    gstrSearchKey = QString(QChar(KeyAscii));
    // With results pending the search cannot run: the key goes into the box.
    if (SqlCancel(giDBConn) != 0) {
        gstrProducerMode = QString::fromLatin1(b.mode);
        if (QWidget* search = LoadScreen(gfrmProducerSearch, QStringLiteral("ProducerSearch")))
            forms::ShowModal(search);
        DisableMainMenu();
        const QString code = TrimBlanks(b.record->ProducerCd);
        b.code->setText(code);
        if (!code.isEmpty()) {
            b.name->setText(shownName(*b.record, slot == 0));
            b.comm->setEnabled(TrimBlanks(gstrProdCommTypeCd) != u"DM");
        } else {
            b.name->clear();
            b.code->clear();
        }
        takeIntoGrid(s, slot);
        KeyAscii = 0;
    }
    forms::setMousePointer(forms::vbDefault);
    if (slot == 0) RefreshProductionSource(s);
    return true;
}

bool ProducerName_LostFocus_Core(GInfoScreen& s, int slot) {
    qint16& removed = slot == 0 ? s.m_bProdRemoved : s.m_bSubProdRemoved;
    removed = 0;
    if (gstrAppMode.left(1).toUpper() == u"N") return true;
    const Boxes b = boxes(s, slot);
    if (TrimBlanks(s.txtProdNo->text()).isEmpty() && TrimBlanks(s.txtSubProdNo->text()).isEmpty()) {
        forms::MsgBox(GetMessageText(kMsgNoProducer), forms::vbExclamation, gstrAppTitle);
        return true;
    }
    const QString before = nameOnEntry(s, slot);
    if (TrimBlanks(before).isEmpty() || !TrimBlanks(b.name->text()).isEmpty()) return true;
    if (forms::MsgBox(GetMessageText(kMsgRemoveProducer), forms::vbYesNo | forms::vbQuestion, gstrAppTitle) ==
        forms::vbYes) {
        removed = 1;
        b.code->setText(QStringLiteral(" "));
        b.comm->setText(QStringLiteral("0"));
    } else {
        b.name->setText(before);
    }
    return true;
}

bool ProducerName_Change_Core(GInfoScreen& s, int slot) {
    const Boxes b = boxes(s, slot);
    const bool blank = TrimBlanks(b.name->text()).isEmpty();
    if (blank) b.comm->clear();
    b.comm->setEnabled(!blank);
    return true;
}

bool ProducerCode_Change_Core(GInfoScreen& s, int slot) {
    const Boxes b = boxes(s, slot);
    // Only the user's typing: a code the program puts in keeps the producer it belongs to.
    if (!b.code->hasFocus() || (slot == 1 && gstrAppMode == u"RS")) return true;
    ClearProducerRecord(*b.record);
    b.name->clear();
    b.comm->clear();
    (slot == 0 ? s.m_strProdCommSrc : s.m_strSubProdCommSrc).clear();
    return true;
}

bool ProducerCode_KeyPress_Core(GInfoScreen& s, int slot, qint16& KeyAscii) {
    forms::setDefaultButton(s.cmdGenLnOK, false);
    if (KeyAscii == 8) return true;
    if (KeyAscii == 13) {
        codeLookup(s, slot);
        forms::setDefaultButton(s.cmdGenLnOK, true);
    } else if (KeyAscii < '0' || KeyAscii > '9') {
        KeyAscii = 0;
    }
    if (slot == 0) RefreshProductionSource(s);
    return true;
}

bool ProducerCommission_Change_Core(GInfoScreen& s, int slot) {
    frmGInfoML* full = s.fullScreen();
    if (!full || !full->m_cProducers || slot < 0 || slot > 2) return true;
    forms::AmountEdit* box = s.txtComm[size_t(slot)];
    // Only the user's typing: the grid's refresh writes the box too.
    if (!box->hasFocus()) return true;
    const ProducerPtr p = full->m_cProducers->GetProducerByType(clsCHNProducer::kSlot1 + slot);
    if (!p || p->Override() != u"N") return true;
    const Currency value = box->Value();
    // Above 100 is the box's own question (it may be an amount); the grid keeps its rate meanwhile.
    if (value > Currency::fromWhole(100)) return true;
    if (!SetProducerRate(*full, p, false, value)) box->setText(QStringLiteral("0.00"));
    full->sLoadProducerData();
    return true;
}

bool ProducerCode_LostFocus_Core(GInfoScreen& s) {
    codeLookup(s, 0);
    RefreshProductionSource(s);
    return true;
}

}  // namespace koru::GInfoML_cr
