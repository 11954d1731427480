#pragma once
// The policy details screen: the administrative codes of the policy in work (offices, company,
// branch, currency, bank and account, payment mode, manager, department, production source,
// assumed reinsurance, submission number ...). It edits the process-wide policy-detail values,
// which the general information saves; its handlers only run the cores (PolicyDetail_cr.h).

#include "platform/forms/loaded.h"
#include "ui_frmPolicyDetail.h"

#include <QDialog>

namespace koru {

class frmPolicyDetail : public QDialog, public Ui::frmPolicyDetail, public forms::UnloadEvents {
    Q_OBJECT
    // The general information's checks clear it by name before they load the screen unseen.
    Q_PROPERTY(bool m_bSubmission MEMBER m_bSubmission)
public:
    // Creates and loads the screen (not shown); m_bSubmission is set before the load reads it.
    explicit frmPolicyDetail(bool submission = false, QWidget* parent = nullptr);

    // --- Public variables ------------------------------------------------------------------------
    bool m_bSubmission = false;  // opened by the Policy Details button (not by the checks)
    // Set while the bank or the currency choice is handled, so that neither starts the other.
    bool m_bBankClickActive = false;
    bool m_bCurrencyClickActive = false;
    QString m_strDecPageText;  // the declaration-page codes OK joined, for the text store

    // --- Public methods (each runs its hooks and core) -------------------------------------------
    bool LoadProdSource();
    bool Populate_AssumedRICo();
    bool ChangeListLang();
    bool clear_form();
    bool SQL_BANK_LIST_READ(QWidget* list_name, qint16 concat_length);
    bool Inserttext();
    bool Updatetext();
    bool Selecttext();

    void Unload(bool& cancel) override;

protected:
    // Esc is Cancel: the bank list is emptied and nothing is written.
    void reject() override;

private:
    void wire();
    void Form_Load();
};

// The policy details screen as the general information opens it: the loaded one, else a new one
// whose load runs now. submission is its m_bSubmission (the Policy Details button gives True,
// the checks False).
frmPolicyDetail* LoadPolicyDetail(bool submission);

}  // namespace koru
