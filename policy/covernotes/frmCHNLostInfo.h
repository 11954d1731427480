#pragma once
// Lost Information: to which company, for which reason and with which expiry a quotation or cover
// note picked on the policy selection was lost; a small modal dialog of its Lost button.

#include "common/services/reftab_pairs.h"
#include "platform/forms/loaded.h"
#include "ui_frmCHNLostInfo.h"

#include <QDialog>

namespace koru {

class frmCHNLostInfo : public QDialog, public Ui::frmCHNLostInfo, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmCHNLostInfo(QWidget* parent = nullptr);

    // The screen's public operations, each through its three steps.
    bool LoadCompanies();
    bool LoadReasons();

    void QueryUnload(bool& cancel, int unloadMode) override;

    // Pair n + 1 belongs to list index n of cmbLostTo and of cmbReason.
    RefTabPairs m_cLostToCompanies;
    RefTabPairs m_cLostReasons;

protected:
    void reject() override;
};

}  // namespace koru
