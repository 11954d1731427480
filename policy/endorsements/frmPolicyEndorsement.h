#pragma once
// The change codes of an endorsement: those the code list offers on the left, those chosen for
// the endorsement in work on the right, moves between them under the exclusive-code rules, and
// the premium calculation method. OK stores both and opens the next screen; Cancel stores nothing.

#include "ui_frmPolicyEndorsement.h"

#include <QDialog>
#include <QRadioButton>
#include <QString>

#include <array>

namespace koru {

class frmPolicyEndorsement : public QDialog, public Ui::frmPolicyEndorsement {
    Q_OBJECT
public:
    explicit frmPolicyEndorsement(QWidget* parent = nullptr);

    // Public methods of the screen (each runs its hooks).
    void GetPolicyEndor();
    void GetSelPolicyEnds();
    void DispEnqRecords();
    // The buttons pressed by another screen, with the same hooks and cores.
    Q_INVOKABLE void cmdRight_Click_Substitute();
    Q_INVOKABLE void cmdOk_Click_Substitute();
    // Whether a move is to stop before the code; answers False in this edition.
    virtual bool CheckListSelectred4();
    // False when the policy's audit frequency is "1" (not audited).
    bool PolicyIsAuditable();

    std::array<QRadioButton*, 3> optPremiumCalc{};  // Pro Rate, Short-Rate, Agreed Premium

    qint16 m_iLangId = 1;
    bool m_bExtendBarred = false;
    bool m_bExclusiveEndt = false;
    bool m_bOneTimeChosen = false;
    qint16 m_iAuditIndex = -1;

protected:
    void reject() override;
};

}  // namespace koru
