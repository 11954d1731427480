#pragma once
// The main menu: a panel of command buttons and their twins under Options. Each command sets
// the state of its transaction and opens its first screen; closing the menu is the way out of
// the program.

#include "platform/forms/loaded.h"

#include <QMainWindow>

#include <vector>

class QAction;
class QPushButton;

namespace Ui {
class frmMain;
}

namespace koru {

class frmMain : public QMainWindow, public forms::UnloadEvents {
    Q_OBJECT
public:
    // Loads the screen (its load runs); not shown.
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    QPushButton* cmdNewBusiness = nullptr;
    QPushButton* cmdQkQuote = nullptr;
    QPushButton* cmdEndorsement = nullptr;
    QPushButton* cmdRenewal = nullptr;
    QPushButton* cmdCancellation = nullptr;
    QPushButton* cmdReinstatement = nullptr;
    QPushButton* cmdResume = nullptr;
    QPushButton* cmdRenewalReview = nullptr;
    QPushButton* cmdEnquiry = nullptr;
    QPushButton* cmdMarineCertificates = nullptr;
    QPushButton* cmdClientGrp = nullptr;
    QPushButton* cmdProducer = nullptr;
    QPushButton* cmdPolicyMaint = nullptr;
    QPushButton* cmdGenRpt = nullptr;
    QPushButton* cmdQueryAdhoc = nullptr;
    QPushButton* cmdReceipt = nullptr;
    QPushButton* cmdConvQt = nullptr;
    QPushButton* cmdDataProc = nullptr;
    QPushButton* cmdAdmin = nullptr;
    QPushButton* CmdDurl = nullptr;
    QPushButton* cmdTrimo = nullptr;
    QPushButton* cmdAux1 = nullptr;
    QPushButton* cmdAux2 = nullptr;
    QPushButton* cmdAux3 = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuNewBusiness = nullptr;
    QAction* mnuQkQuote = nullptr;
    QAction* mnuEndorsement = nullptr;
    QAction* mnuRenewal = nullptr;
    QAction* mnuCancellation = nullptr;
    QAction* mnuReinstatement = nullptr;
    QAction* mnuResume = nullptr;
    QAction* mnuRenewalReview = nullptr;
    QAction* mnuEnquiry = nullptr;
    QAction* mnuMarineCertificates = nullptr;
    QAction* mnuClient = nullptr;
    QAction* mnuProducer = nullptr;
    QAction* mnuPolicyMaint = nullptr;
    QAction* mnuGenRep = nullptr;
    QAction* mnuQueryAdhoc = nullptr;
    QAction* mnuReceipt = nullptr;
    QAction* mnuConvQt = nullptr;
    QAction* mnuDataProc = nullptr;
    QAction* mnuAdmin = nullptr;
    QAction* mnuDurl = nullptr;
    QAction* mnuTrimo = nullptr;
    QAction* mnuOutOfSeq = nullptr;
    QAction* mnuExcel = nullptr;
    QAction* mnuAbout = nullptr;

    // The 21 command buttons and their menu twins.
    struct CommandPair {
        QPushButton* button;
        QAction* menu;
    };
    const std::vector<CommandPair>& commandPairs() const { return pairs_; }

    // Click handlers (the menu twins run the same).
    void cmdNewBusiness_Click();
    void cmdQkQuote_Click();
    void cmdMarineCertificates_Click();
    void cmdPolicyMaint_Click();
    void mnuExit_Click();

    void QueryUnload(bool& cancel, int unloadMode) override;
    void Unload(bool& cancel) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void wire();

    Ui::frmMain* ui_;
    std::vector<CommandPair> pairs_;
};

}  // namespace koru
