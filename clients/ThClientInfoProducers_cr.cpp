/*
 * Runs the events of the three producer slots. Each handler has slotOf gather the boxes, options
 * and producer record of its slot, then works only on those. A typed code goes through lookUp, a
 * key in the name box through the modal search; both end in showProducer, which copies the loaded
 * record to gClientRecord and the boxes. LoadProducerRecord takes no arguments, so the code and
 * the mode are put into globals before it is called.
 */
#include "clients/ThClientInfoProducers_cr.h"

#include "clients/frmThClientInfo.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/producer_record.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/ui/open_screen.h"
#include "money/currency.h"
#include "platform/forms/edits.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "producers/producer_load.h"

namespace koru::ThClientInfoProducers_cr {

namespace {

constexpr qint32 kMsgNoProducerCode = 51, kMsgPercentRange = 66, kMsgTakeAsAmount = 291;
constexpr qint16 kBackspace = 8, kEnter = 13;

// Built afresh for each event and not kept. The widgets belong to the screen, and a control that
// findChild does not find is null here.
struct Slot {
    QLineEdit* code;
    QLineEdit* name;
    forms::AmountEdit* comm;
    QRadioButton* pct;
    QRadioButton* amount;
    ProducerRecord* record;
    QString mode;
};

// The control names end in the slot number: slot 1 gives txtPCode_1, txtPName_1 and so on, with
// mode "S". Only the mode is clamped to 0 to 2, the names use the number as given.
Slot slotOf(frmThClientInfo& s, int slot) {
    const QString n = QString::number(slot);
    const auto box = [&](const char* name) { return s.findChild<QLineEdit*>(QLatin1String(name) + u'_' + n); };
    static const char* const modes[] = {"M", "S", "A"};
    const QString mode = QLatin1String(modes[qBound(0, slot, 2)]);
    return {box("txtPCode"),
            box("txtPName"),
            s.findChild<forms::AmountEdit*>(QStringLiteral("txtProdComm_") + n),
            s.findChild<QRadioButton*>(QStringLiteral("optPct_") + n),
            s.findChild<QRadioButton*>(QStringLiteral("optAmount_") + n),
            ProducerRecordOfMode(mode),
            mode};
}

// Last name, ", " and first name; the last name alone for a producer without a first name.
QString shownName(const ProducerRecord& r) {
    const QString last = RTrimBlanks(r.LastName), first = RTrimBlanks(r.FirstName);
    return first.trimmed().isEmpty() ? last : last + QStringLiteral(", ") + first;
}

// The slot's producer from its record into the client record and the boxes.
void showProducer(const Slot& b, int slot) {
    // Names and code only: the slot's commission and its kind keep their values. The record gets
    // the texts as loaded, the boxes get them without trailing blanks.
    ClientProducerSlot& p = gClientRecord.Producers[slot];
    p.NamePart1 = b.record->LastName.str();
    p.NamePart2 = b.record->FirstName.str();
    p.ProducerCd = b.record->ProducerCd.str();
    const QString code = RTrimBlanks(b.record->ProducerCd);
    b.name->setText(code.trimmed().isEmpty() ? QString() : shownName(*b.record));
    b.code->setText(code);
}

// Qt does not let the checked button of an exclusive group be unchecked by setChecked(false), so
// the exclusivity is lifted for that one call.
void clearOption(QRadioButton* option) {
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
}

// A percentage outside 0 to 100.
bool outOfRange(const Slot& b) {
    // Both limits are allowed: 0 and 100 pass, 101 does not. Whether the value is meant as a
    // percentage is for the caller to know.
    const Currency v = b.comm->Value();
    return v < Currency() || v > Currency::fromUnits(100 * Currency::kScale);
}

// An empty code box ends the lookup before anything is loaded or cleared.
void lookUp(frmThClientInfo& s, int slot) {
    const Slot b = slotOf(s, slot);
    gstrSelProducerCd = TrimBlanks(b.code->text());
    if (gstrSelProducerCd.isEmpty()) return;
    gstrProducerMode = b.mode;
    if (LoadProducerRecord()) {
        showProducer(b, slot);
        return;
    }
    // The emptied code empties the slot.
    b.code->clear();
    // gClientRecord is not touched here; Loaddata_Core resets a slot whose code box is empty.
    b.name->clear();
}

}  // namespace

// Setting key to 0 drops the keystroke. Digits and backspace pass, 'A' (65) is dropped, and Enter
// is swallowed after starting the lookup.
bool txtPCode_KeyPress_Core(frmThClientInfo& s, int slot, qint16& key) {
    if (key == kBackspace) return true;
    if (key == kEnter) {
        key = 0;
        lookUp(s, slot);
    } else if (key < '0' || key > '9') {
        key = 0;
    }
    return true;
}

bool txtPCode_LostFocus_Core(frmThClientInfo& s, int slot) {
    lookUp(s, slot);
    return true;
}

// Acts only once the box is empty. While a code is being changed digit by digit, the earlier
// producer's name and commission stay until the lookup.
bool txtPCode_Change_Core(frmThClientInfo& s, int slot) {
    const Slot b = slotOf(s, slot);
    if (!TrimBlanks(b.code->text()).isEmpty()) return true;
    b.name->clear();
    b.comm->clear();
    clearOption(b.pct);
    if (b.record) ClearProducerRecord(*b.record);
    return true;
}

// The name is never typed: whichever key is pressed opens the search and becomes its first search
// text, so "k" starts it with "k".
bool txtPName_KeyPress_Core(frmThClientInfo& s, int slot, qint16& key) {
    const Slot b = slotOf(s, slot);
    // A screen only to be looked at keeps its producer.
    if (b.name->isReadOnly()) {
        key = 0;
        return true;
    }
    gstrSearchKey = QString(QChar(key));
    key = 0;
    b.code->clear();
    b.name->clear();
    gstrProducerMode = b.mode;
    if (b.record) ClearProducerRecord(*b.record);
    // Emptied before the search opens, so the client record agrees with the emptied boxes even
    // when LoadScreen returns null.
    ClientProducerSlot& p = gClientRecord.Producers[slot];
    p.ProducerCd = QString();
    p.NamePart1 = QString();
    p.NamePart2 = QString();
    // A search that cannot be opened says so (LoadScreen's box, or the error box of the event).
    QWidget* search = LoadScreen(gfrmProducerSearch, QStringLiteral("ProducerSearch"));
    if (!search) return true;
    forms::ShowModal(search);
    if (b.record) showProducer(b, slot);
    return true;
}

bool txtProdComm_Click_Core(frmThClientInfo& s, int slot) {
    slotOf(s, slot).comm->home(false);
    return true;
}

// A commission needs a producer code first. A read-only box is let through without the message.
bool txtProdComm_KeyPress_Core(frmThClientInfo& s, int slot, qint16& key) {
    const Slot b = slotOf(s, slot);
    if (b.comm->isReadOnly() || !TrimBlanks(b.code->text()).isEmpty()) return true;
    forms::MsgBox(GetMessageText(kMsgNoProducerCode), forms::vbCritical, gstrAppTitle);
    key = 0;
    return true;
}

// Checked only while the percent option is on: 150 is refused as a percentage and accepted as an
// amount.
bool txtProdComm_LostFocus_Core(frmThClientInfo& s, int slot) {
    const Slot b = slotOf(s, slot);
    if (!b.pct->isChecked() || !outOfRange(b)) return true;
    // The value stays as typed for the user to correct.
    forms::MsgBox(GetMessageText(kMsgPercentRange), forms::vbCritical, gstrAppTitle);
    b.comm->setFocus();
    // end(false) puts the cursor behind the text without selecting it, so further typing adds to
    // the value and does not replace it.
    b.comm->end(false);
    return true;
}

bool optPct_Click_Core(frmThClientInfo& s, int slot) {
    const Slot b = slotOf(s, slot);
    if (!outOfRange(b)) return true;
    const int answer = forms::MsgBox(GetMessageText(kMsgPercentRange) + u'\n' + GetMessageText(kMsgTakeAsAmount),
                                     forms::vbYesNo | forms::vbQuestion, gstrAppTitle);
    // Yes leaves the percent option on and returns to the commission box. Otherwise the slot
    // switches to an amount, and a typed 150 stays as 150.
    if (answer == forms::vbYes) {
        b.comm->setFocus();
        return true;
    }
    clearOption(b.pct);
    b.amount->setChecked(true);
    b.amount->setFocus();
    return true;
}

}  // namespace koru::ThClientInfoProducers_cr
