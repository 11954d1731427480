/*
 * Wires a selection dialog and hands its events to the durl_cr cores. The constructor builds the
 * menu, the timer and the signal connections by hand, and Form_Load runs at its end. The cores
 * receive the dialog itself, so its widgets and public fields are the state that passes from one
 * event to the next. Event handlers go through forms::RunEvent, while the methods that return a
 * value call their core directly. A double click or Enter in the list ends in cmdOK_Click.
 */
#include "links/frmDurl.h"

#include "links/durl_cr.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"
#include "policy/selection/PolicySelect_cr.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTimer>

namespace koru {

frmDurl::frmDurl(QWidget* parent) : QDialog(parent) {
    // setupUi has to come first, because it creates the widgets that the rest of the constructor
    // uses.
    setupUi(this);
    forms::markLoaded(this);
    menuBar = new QMenuBar(this);
    layoutMain->setMenuBar(menuBar);
    MnuDURL = menuBar->addMenu(QStringLiteral("Options"));
    MnuDURL->setObjectName(QStringLiteral("MnuDURL"));
    MnuDURL->setProperty("tag", QStringLiteral("#255013#"));
    // The position in this array is the index that SEQ_Click gets, so the order must agree with
    // what SEQ_Click_Core does for 0 to 3.
    const char* sequences[] = {"Insured Name Sequence", "D&B No Sequence", "Producer Sequence", "Policy No Sequence"};
    for (int i = 0; i < 4; ++i) {
        // "&&" keeps the ampersand of "D&B" out of the menu's hot keys.
        SEQ[i] = MnuDURL->addAction(QString::fromLatin1(sequences[i]).replace(u'&', QStringLiteral("&&")));
        SEQ[i]->setObjectName(QStringLiteral("SEQ_%1").arg(i));
        SEQ[i]->setCheckable(true);
        // The tags follow on from the menu's own: i = 2, "Producer Sequence", gets "#255016#".
        SEQ[i]->setProperty("tag", QStringLiteral("#%1#").arg(255014 + i));
        // i is captured by value, as the loop variable is gone when the signal fires. triggered
        // does not fire on setChecked, so code may set the check mark without running the event.
        connect(SEQ[i], &QAction::triggered, this, [this, i] { SEQ_Click(i); });
    }
    Opt_Show[0] = Opt_Show_0;
    Opt_Show[1] = Opt_Show_1;
    Opt_Show[2] = Opt_Show_2;
    Opt_Show[3] = Opt_Show_3;
    for (int i = 0; i < 4; ++i) connect(Opt_Show[i], &QRadioButton::clicked, this, [this, i] { Opt_Show_click(i); });
    Timer1 = new QTimer(this);
    // Single shot: one start gives one Timer1_Timer call, and another needs a new start.
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    grddurlsel->setFixedCols(0);
    grddurlsel->setSelectionBehavior(QAbstractItemView::SelectRows);
    grddurlsel->setSelectionMode(QAbstractItemView::SingleSelection);
    grddurlsel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(grddurlsel, &forms::Grid::Click, this, [this](int, int row) {
        // A click on the headings only spans the selection.
        if (row < 1 || row >= grddurlsel->Rows()) return grdDurlsel_GotFocus();
        // The row becomes current first, because grdDurlsel_Click_Core is given the dialog and no
        // row number.
        grddurlsel->setRow(row);
        grdDurlsel_Click();
    });
    connect(grddurlsel, &forms::Grid::DblClick, this, [this] { grdDurlsel_DblClick(); });
    forms::onKeyPress(grddurlsel, [this](qint16& k) {
        if (k == 13) {
            // Zero marks the key as used up, so Enter does nothing beyond the double click's work.
            k = 0;
            grdDurlsel_DblClick();
        }
    });
    grddurlsel->installEventFilter(this);
    forms::onKeyPress(txtDurlReqNo, [this](qint16& k) { txtDurlReqNo_KeyPress(k); });
    forms::onKeyPress(txtReqOffice, [this](qint16& k) { txtReqOffice_KeyPress(k); });
    forms::onKeyPress(txtprdnm, [this](qint16& k) { txtPrdNm_KeyPress(k); });
    forms::onKeyPress(txtprodcode, [this](qint16& k) { txtprodcode_KeyPress(k); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdDetails, &QPushButton::clicked, this, [this] { cmdDetails_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    // The list takes the height; with the producer shown instead, the space below it does.
    layoutMain->setStretchFactor(grddurlsel, 10);
    layoutMain->insertStretch(layoutMain->indexOf(frmProducer) + 1, 0);
    lblsel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    frmProducer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // Hidden before Form_Load, so that a core which shows the frame is not overruled afterwards.
    frmProducer->hide();
    Form_Load();
}

bool frmDurl::eventFilter(QObject* watched, QEvent* event) {
    // Moving in the list by the keys, or coming into it, highlights the whole current row.
    const bool keyUp = event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat();
    if (watched == grddurlsel && (event->type() == QEvent::FocusIn || keyUp)) grdDurlsel_GotFocus();
    // The event is passed on, so the grid still does its own focus and key handling.
    return QDialog::eventFilter(watched, event);
}

void frmDurl::Form_Load() { forms::RunEvent({}, [this] { return durl_cr::Form_Load_Core(*this); }); }
void frmDurl::Timer1_Timer() { forms::RunEvent({}, [this] { return durl_cr::Timer1_Timer_Core(*this); }); }
void frmDurl::SEQ_Click(int index) {
    forms::RunEvent({}, [this, index] { return durl_cr::SEQ_Click_Core(*this, index); });
}
void frmDurl::grdDurlsel_Click() { forms::RunEvent({}, [this] { return durl_cr::grdDurlsel_Click_Core(*this); }); }
void frmDurl::grdDurlsel_GotFocus() {
    forms::RunEvent({}, [this] { return durl_cr::grdDurlsel_GotFocus_Core(*this); });
}
// Goes through cmdOK_Click and the RunEvent there, so it needs no wrapper of its own.
void frmDurl::grdDurlsel_DblClick() { cmdOK_Click(); }
// The key is captured by reference, so what the core writes to keyAscii goes back to the
// connection that passed it in.
void frmDurl::txtDurlReqNo_KeyPress(qint16& keyAscii) {
    forms::RunEvent({}, [this, &keyAscii] { return durl_cr::txtDurlReqNo_KeyPress_Core(*this, keyAscii); });
}
void frmDurl::txtReqOffice_KeyPress(qint16& keyAscii) {
    forms::RunEvent({}, [this, &keyAscii] { return durl_cr::txtReqOffice_KeyPress_Core(*this, keyAscii); });
}
void frmDurl::cmdOK_Click() { forms::RunEvent({}, [this] { return durl_cr::cmdOK_Click_Core(*this); }); }
void frmDurl::cmdDetails_Click() { forms::RunEvent({}, [this] { return durl_cr::cmdDetails_Click_Core(*this); }); }
void frmDurl::cmdPrint_Click() { forms::RunEvent({}, [this] { return durl_cr::cmdPrint_Click_Core(*this); }); }
void frmDurl::cmdCancel_Click() { forms::RunEvent({}, [this] { return durl_cr::cmdCancel_Click_Core(*this); }); }
void frmDurl::txtPrdNm_KeyPress(qint16& keyAscii) {
    forms::RunEvent({}, [this, &keyAscii] { return durl_cr::txtPrdNm_KeyPress_Core(*this, keyAscii); });
}
void frmDurl::txtprodcode_KeyPress(qint16& keyAscii) {
    forms::RunEvent({}, [this, &keyAscii] { return durl_cr::txtprodcode_KeyPress_Core(*this, keyAscii); });
}
void frmDurl::Opt_Show_click(int index) {
    forms::RunEvent({}, [this, index] { return durl_cr::Opt_Show_click_Core(*this, index); });
}

// No RunEvent from here on: the core's result goes straight to the caller.
bool frmDurl::get_Durl_grid_data() { return durl_cr::get_Durl_grid_data_Core(*this); }
bool frmDurl::EndorseReq() { return durl_cr::EndorseReq_Core(*this); }
QString frmDurl::GetPolicyNo() { return durl_cr::GetPolicyNo_Core(*this); }
bool frmDurl::SetMajorMinorCodes() { return durl_cr::SetMajorMinorCodes_Core(*this); }
QString frmDurl::GetDurlPolInceptDate() { return durl_cr::GetDurlPolInceptDate_Core(*this); }
bool frmDurl::get_producer() { return durl_cr::get_producer_Core(*this); }
bool frmDurl::check_durl_grid() { return durl_cr::check_durl_grid_Core(*this); }
QString frmDurl::searchCriteriaText() const { return BuildSearchCriteriaText(); }

}  // namespace koru
