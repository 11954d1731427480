#pragma once
// The older loss-history request selection: the stored requests in one of four orders, narrowed
// to one kind, found by number or requesting office; a request's locations and coverages, its
// print, and taking it on (to the policy selection, or matched to a producer and handed to the
// product screen). No command opens it in this edition. The handlers run the cores of durl_cr.

#include "ui_frmDurl.h"

#include <QDialog>

class QAction;
class QMenu;
class QMenuBar;
class QRadioButton;
class QTimer;

namespace koru {

class frmDurl : public QDialog, public Ui::frmDurl {
    Q_OBJECT
public:
    explicit frmDurl(QWidget* parent = nullptr);

    // Kept by the cores between events.
    QString strMajorLine, strMinorLine, strDURLInceptDate, strReqNoToFind;
    // True while the list shows one request's locations and coverages.
    bool mbDetailsShown = false;

    QMenuBar* menuBar = nullptr;
    QMenu* MnuDURL = nullptr;
    QAction* SEQ[4] = {};
    QRadioButton* Opt_Show[4] = {};
    QTimer* Timer1 = nullptr;

    // Events, each through its three steps.
    void Form_Load();
    void Timer1_Timer();
    void SEQ_Click(int index);
    void grdDurlsel_Click();
    void grdDurlsel_GotFocus();
    void grdDurlsel_DblClick();
    void txtDurlReqNo_KeyPress(qint16& keyAscii);
    void txtReqOffice_KeyPress(qint16& keyAscii);
    void cmdOK_Click();
    void cmdDetails_Click();
    void cmdPrint_Click();
    void cmdCancel_Click();
    void txtPrdNm_KeyPress(qint16& keyAscii);
    void txtprodcode_KeyPress(qint16& keyAscii);
    void Opt_Show_click(int index);

    // Public methods.
    bool get_Durl_grid_data();
    bool EndorseReq();
    QString GetPolicyNo();
    bool SetMajorMinorCodes();
    QString GetDurlPolInceptDate();
    bool get_producer();
    bool check_durl_grid();
    // What the policy search in work looks for, as the no-request box says it.
    QString searchCriteriaText() const;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace koru
