#pragma once
// "Renewal Date Information": the eight renewal-date rules of the policy in work as the
// process-wide record holds them (common/services/numbering.h). OK puts the boxes back into the
// record; the general information's OK writes it. View-only in enquiries, endorsements and
// cancellations. Handlers only run the cores (RENEW_cr.h).

#include "platform/forms/loaded.h"
#include "ui_frmRenewalDateInfo.h"

#include <QDialog>

#include <array>

namespace koru {

namespace forms {
class CountEdit;
}

class frmRenewalDateInfo : public QDialog, public Ui::frmRenewalDateInfo, public forms::UnloadEvents {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmRenewalDateInfo(QWidget* parent = nullptr);

    // The eight boxes in the record's order.
    std::array<forms::CountEdit*, 8> boxes() const;
    // A box's text changed since the screen was filled.
    bool m_bChanged = false;

    // --- Public methods (each runs its hooks and core) -------------------------------------------
    bool DispDetails();
    bool addupdaterec();

    void QueryUnload(bool& cancel, int unloadMode) override;

protected:
    // Esc is Cancel.
    void reject() override;
};

}  // namespace koru
