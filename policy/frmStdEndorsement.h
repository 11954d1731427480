#pragma once
// The standard endorsements (clauses) of one rating worksheet row: those the product offers on
// the left, those chosen for the row in the grid, moves between them, and the policy's
// RI-attachment flag. OK replaces the row's stored clauses; Cancel stores nothing.

#include "platform/forms/loaded.h"
#include "ui_frmStdEndorsement.h"

#include <QDialog>
#include <QString>

namespace koru {

class frmStdEndorsement : public QDialog, public Ui::frmStdEndorsement, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmStdEndorsement(QWidget* parent = nullptr);

    // Public methods of the screen (each runs its hooks).
    void GetStdEnds(const QString& level);
    void GetSelEnds();
    void GetStdEndLabels();
    // The description of the chosen endorsement that excludes the code; empty when none does.
    QString fnccheck_mut_excl(const QString& sFromItemCd);
    void Pack_grdSelEndorse();
    void cmdRight_click_spl();
    bool FlushAll();
    bool FlushFile(const QString& strFileName);
    // The OK event, also when the button is disabled (Summary View presses it in read-only modes).
    void pressOK();

    void QueryUnload(bool& cancel, int unloadMode) override;
    void Unload(bool& cancel) override;

    QString m_strLevel;
    qint32 m_lCertNo = 0;
    qint32 m_lEndorNo = 0;
    QString m_strLocNo, m_strSectNo, m_strRiskNo, m_strCovNo;
    QString m_strStenClauseTxtId;

protected:
    void reject() override;
};

}  // namespace koru
