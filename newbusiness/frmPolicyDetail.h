#pragma once
// The policy details screen: the administrative codes of the policy in work (offices, company,
// branch, currency, bank and account, payment mode, manager, department, production source,
// assumed reinsurance, submission number ...). It edits the process-wide policy-detail values,
// which the general information saves; its handlers only run the cores (PolicyDetail_cr.h).

#include "newbusiness/policy_detail_record.h"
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
    // The manager rule ran unseen: its question about stored international business waits for
    // the first activation.
    bool m_bAskStoredManager = false;
    QString m_strDecPageText;  // the declaration-page codes OK joined, for the text store
    // The policy-detail values as the load found them: Cancel puts them back.
    PolicyDetailRecord m_record;

    // --- Public methods (each runs its hooks and core) -------------------------------------------
    bool LoadProdSource();
    bool Populate_AssumedRICo();
    bool ChangeListLang();
    bool clear_form();
    bool SQL_BANK_LIST_READ(QWidget* list_name, qint16 concat_length);
    bool Inserttext();
    bool Updatetext();
    bool Selecttext();
    // The user's department into the policy details.
    bool list_read();
    // The index of the first item of comb whose text equals match_code (trailing blanks aside),
    // -1 when none.
    int locate_rec_in_list_poldets(QWidget* comb, const QString& match_code);
    // Fills list_name from the screen's own result handle, which this edition does not keep: the
    // list ends empty.
    bool ProcessFetchResults(QWidget* list_name, qint16 concat_length);

    void Unload(bool& cancel) override;

protected:
    // Esc is Cancel: the bank list is emptied and nothing is written.
    void reject() override;
    void changeEvent(QEvent* event) override;

private:
    void wire();
    void Form_Load();
};

// The policy details screen as the general information opens it: the loaded one, else a new one
// whose load runs now. submission is its m_bSubmission (the Policy Details button gives True,
// the checks False).
frmPolicyDetail* LoadPolicyDetail(bool submission);

}  // namespace koru
