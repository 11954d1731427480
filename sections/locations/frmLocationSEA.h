#pragma once
// The property and casualty location screen ("Address / Location", screen codes "FRMPROPLOCN" and
// "FRMCASULOCN"): the locations of the policy in work with the address, block, SIC and key
// location mark of each; a saved location becomes a location row of the worksheet with the
// product's mandatory sections. The handlers run the cores of LocationSEA_cr; this screen has no
// hooks.

#include "worksheet/gridrow.h"

#include "ui_frmLocationSEA.h"

#include <QDialog>

#include <array>

namespace koru {

class frmLocationSEA : public QDialog, public Ui::frmLocationSEA {
    Q_OBJECT
public:
    // Creates and loads the screen; not shown.
    explicit frmLocationSEA(QWidget* parent = nullptr);

    // The Save chain that Save and the four follow-up buttons run.
    void cmdOK_Click();
    void optAddModDel_Click(qint16 index);

    QString m_screenCode;      // "FRMPROPLOCN" or "FRMCASULOCN"
    qint16 m_mode = 0;         // 0 Add, 1 Modify, 2 Delete
    // Set only while their button runs the Save chain.
    bool m_addlInterest = false;
    bool m_enggRequest = false;
    bool m_accumulation = false;
    bool m_catastrophic = false;
    // The policy's country proposes the first location's country once per load.
    bool m_policyCountryUsed = false;
    GridRow m_row;             // the worksheet row of the location added or renamed

    std::array<QRadioButton*, 3> optAddModDel{};

protected:
    // Escape is Close, which unloads the screen, where a dialog's own Escape would only hide it.
    void reject() override { cmdCancel->click(); }

private:
    void wire();
};

}  // namespace koru
