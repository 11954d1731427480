#pragma once
// Manager Approval of Referrals: the referral triggers of the policy in work, each sent to an
// underwriter (with its letter) and approved by the one it went to; OK records both, and Issue
// goes ahead once every trigger is approved. In enquiry it only shows them.

#include "ui_frmTrigReferral.h"

#include <QDialog>
#include <QStringList>
#include <QVector>

namespace koru {

class frmTrigReferral : public QDialog, public Ui::frmTrigReferral {
    Q_OBJECT
public:
    // Grid columns (no heading column; row 0 holds the titles).
    enum Col { colApproved = 0, colReason, colSentTo, colSentDt, colApprovedDt, colDefault, colChanged, colEventType };

    explicit frmTrigReferral(QWidget* parent = nullptr);

    void reject() override;

    // The grid row every button works on.
    int CurrentRow() const { return lRow_; }
    // The letters this screen made or opened.
    QStringList OpenDocuments() const { return openDocs_; }

private:
    void Form_Load();
    void grdTrigReferral_LeaveCell(int col, int row, int newCol, int newRow, bool& cancel);
    void cmdApprove_Click();
    void cmdSend_Click();
    void cmdOK_Click();
    void MarkRowUnapproved(int row);
    QString LoadUnderwriterList();
    // Sent, and sent to the logged-in user: only then may its approval change.
    bool MayApprove(int row) const;
    bool Ticked(int row) const;

    int lRow_ = 1;
    QVector<bool> loadedTicks_;  // by data row, from 1
    QStringList openDocs_;
};

}  // namespace koru
