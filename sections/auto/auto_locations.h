#pragma once
// What the individual and fleet automobile screens do alike, over the controls both carry
// (lstLocation, txtNoOfLocn, optAddModDel, cmdOK, cmdAddInt) and their mode miAddModDel.

#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/ratinginval.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/open_screen.h"
#include "platform/forms/bind.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "sections/locations/location_records.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringList>

namespace koru::auto_locations {

// Save, Close, Addl Interests and the three options run their events.
template <class S, class Cancel, class AddInt>
void WireCommands(S& s, Cancel cancel, AddInt addInt) {
    forms::bind(s.cmdOK, &QPushButton::clicked, [&s] {
        s.cmdOK_Click();
        return true;
    });
    forms::bind(s.cmdCancel, &QPushButton::clicked, [&s, cancel] { return cancel(s); });
    forms::bind(s.cmdAddInt, &QPushButton::clicked, [&s, addInt] { return addInt(s); });
    for (qint16 i = 0; i < qint16(s.optAddModDel.size()); ++i)
        forms::bind(s.optAddModDel[size_t(i)], &QRadioButton::clicked, [&s, i] {
            s.optAddModDel_Click(i);
            return true;
        });
}

// A column of a read, 1-based, right-trimmed; NULL is blank.
inline QString Column(const QStringList& row, int n) {
    const QString v = RTrimBlanks(row.value(n - 1));
    return v == u"NULL" ? QString() : v;
}

template <class S>
AutoLocationFields LineAt(const S& s, int i, const QString& mark) {
    return ReadAutoLocationLine(s.lstLocation->item(i)->text(), mark);
}
template <class S>
AutoLocationFields SelectedLine(const S& s, const QString& mark) {
    return s.lstLocation->currentRow() < 0 ? AutoLocationFields{} : LineAt(s, s.lstLocation->currentRow(), mark);
}
// The line of the highest number, the first of equal ones; -1 for an empty list.
template <class S>
int HighestLine(const S& s, const QString& mark) {
    int best = -1;
    for (int i = 0; i < s.lstLocation->count(); ++i)
        if (best < 0 || ValInt32(LineAt(s, i, mark).number) > ValInt32(LineAt(s, best, mark).number)) best = i;
    return best;
}
template <class S>
qint32 Declared(const S& s) {
    return ValInt32(TrimBlanks(s.txtNoOfLocn->text()));
}
template <class S>
void SetModesEnabled(S& s, bool on) {
    s.optAddModDel[1]->setEnabled(on);
    s.optAddModDel[2]->setEnabled(on);
}

// Selects the option from code: its handling (click) runs when it was not selected before.
template <class S, class Click>
void ChooseOption(S& s, qint16 index, Click click) {
    QRadioButton* o = s.optAddModDel[size_t(index)];
    if (o->isChecked()) return;
    {
        const QSignalBlocker quiet(o);
        o->setChecked(true);
    }
    click(s, index);
}

// Selects a line from code, which shows it (show); -1 selects none.
template <class S, class Show>
void SelectLine(S& s, int index, Show show) {
    if (index < 0) {
        const QSignalBlocker quiet(s.lstLocation);
        s.lstLocation->setCurrentRow(-1);
        return;
    }
    if (s.lstLocation->currentRow() == index) show(s);
    else forms::setListIndex(s.lstLocation, index);
}

// The mode's option and the Save caption, "Add" and the others; no line is chosen in Add.
template <class S>
void ShowMode(S& s, qint16 index) {
    s.miAddModDel = index;
    if (index == 0) {
        const QSignalBlocker quiet(s.lstLocation);
        s.lstLocation->setCurrentRow(-1);
        SetModesEnabled(s, false);
    }
    s.cmdAddInt->setEnabled(index != 2);
    s.cmdOK->setEnabled(true);
    s.cmdOK->setText(TranslateLabel(index == 0   ? QStringLiteral("Add")
                                    : index == 2 ? QStringLiteral("Delete")
                                                 : QStringLiteral("Save")));
}

// A line shown outside enquiry: Modify, Delete only for status "N", and Save refused (1565) for "E".
template <class S, class Click>
void ModifyShownLine(S& s, const QString& status, Click click) {
    s.cmdOK->setEnabled(true);
    SetModesEnabled(s, true);
    s.optAddModDel[2]->setEnabled(status == u"N");
    ChooseOption(s, 1, click);
    s.miAddModDel = 1;
    if (status == u"E") {
        s.cmdOK->setEnabled(false);
        forms::MsgBox(GetMessageText(1565), forms::vbInformation, gstrAppTitle);
    }
}

// After a save: the shown line's number to the additional interests (opened when asked), then Add
// while the declared number leaves room for more.
template <class S, class Click>
void AfterSave(S& s, const QString& mark, Click click) {
    gstrCurLocNo = SelectedLine(s, mark).number;
    if (s.mbAddlInt) ShowModalScreen(QStringLiteral("frmAdditionalInterestDetail"));
    if (forms::isLoaded(&s) && Declared(s) > s.lstLocation->count()) {
        const QSignalBlocker quiet(s.optAddModDel[0]);
        s.optAddModDel[0]->setChecked(true);
        click(s, 0);
    }
}

// The Save handling's end whatever came of the save: "Modify" or "Add" by the mode the save left,
// its option, and the rating results stale.
template <class S>
void AfterSaveHandling(S& s) {
    if (!forms::isLoaded(&s)) return;
    const bool modify = s.miAddModDel != 0;
    s.cmdOK->setText(TranslateLabel(modify ? QStringLiteral("Modify") : QStringLiteral("Add")));
    s.cmdOK->setEnabled(true);
    {
        const QSignalBlocker quiet0(s.optAddModDel[0]), quiet1(s.optAddModDel[1]);
        s.optAddModDel[modify ? 1 : 0]->setChecked(true);
    }
    InvalidateRatingResults();
}

// After a delete: one location fewer declared (never below 1), and Add.
template <class S, class Click>
void AfterDelete(S& s, Click click) {
    const qint32 left = Declared(s) - 1;
    s.txtNoOfLocn->setText(QString::number(left <= 0 ? 1 : left));
    {
        const QSignalBlocker quiet(s.optAddModDel[0]);
        s.optAddModDel[0]->setChecked(true);
    }
    click(s, 0);
    SetModesEnabled(s, false);
}

// The list read again with the command (list rows: number, name, status); outside a save of Addl
// Interests no line stays chosen and the declared number grows to the lines listed. False when the
// read failed, the list then empty.
template <class S>
bool FillList(S& s, const QString& command, const QString& mark, int lead) {
    const QSignalBlocker quiet(s.lstLocation);
    s.lstLocation->clear();
    QVector<QStringList> rows;
    if (!ReadCommandRows(command, &rows)) return false;
    for (const QStringList& row : rows)
        s.lstLocation->addItem(AutoLocationLine(Column(row, 1), Column(row, 2), Column(row, 3), mark, lead));
    if (s.mbAddlInt) return true;
    s.lstLocation->setCurrentRow(-1);
    if (s.lstLocation->count() > Declared(s)) s.txtNoOfLocn->setText(QString::number(s.lstLocation->count()));
    return true;
}

// The load's header (insured, client and policy, shown only) and its start: the declared number
// is the number listed; with none listed, Add and 1.
template <class S, class Fill, class Click>
void LoadHeaderAndList(S& s, Fill fill, Click click) {
    s.miAddModDel = 0;
    const QString first = TrimBlanks(gClientRecord.FirstName), last = TrimBlanks(gClientRecord.LastName);
    s.txtInsuredName->setText(first.isEmpty() ? last : first + ", " + last);
    s.txtClientNo->setText(QString(gClientRecord.ClientId));
    s.txtPolicyNo->setText(gstrPolicyNo);
    for (QLineEdit* box : {s.txtInsuredName, s.txtClientNo, s.txtPolicyNo}) box->setEnabled(false);
    fill(s);
    s.txtNoOfLocn->setText(s.lstLocation->count() == 0 ? QString() : QString::number(s.lstLocation->count()));
    SetModesEnabled(s, false);
    if (s.lstLocation->count() > 0) return;
    ChooseOption(s, 0, click);
    s.cmdOK->setText(TranslateLabel(QStringLiteral("Add")));
    s.txtNoOfLocn->setText(QStringLiteral("1"));
}

// Runs the Save handling with the Addl Interests flag up, lowered however it ends.
template <class S, class Save>
void WithAddlInterests(S& s, Save save) {
    s.mbAddlInt = true;
    struct Lower {
        bool& f;
        ~Lower() { f = false; }
    } lower{s.mbAddlInt};
    save(s);
}

}  // namespace koru::auto_locations
