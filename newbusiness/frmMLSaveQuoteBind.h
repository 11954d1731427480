#pragma once
// Save/Quote/Bind: the last step of work on a rated policy in work, shown modally by the premium
// summary. Its main layout suspends, quotes, issues or deletes the WIP; a renewal opened for
// review gets the review layout with the renewal decisions. Handlers only run the cores
// (MLSaveQuoteBind_cr.h) between their hooks (MLSaveQuoteBind_ba.h).

#include "platform/forms/loaded.h"
#include "ui_frmMLSaveQuoteBind.h"

#include <QDialog>

namespace koru {

class frmMLSaveQuoteBind : public QDialog, public Ui::frmMLSaveQuoteBind, public forms::UnloadEvents {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmMLSaveQuoteBind(QWidget* parent = nullptr);

    // The public methods other screens and the cores call by name.
    void RecordTypeCdUpdate(const QString& recordTypeCd);
    bool Check_Admin_Type();
    void UpdatePolicyRisk();
    // A renewal-review decision: the reviewed renewal released with the letter as its record type.
    void AutoRenewalProcess(const QString& decision);

    void Unload(bool& cancel) override;

protected:
    // Esc is Cancel.
    void reject() override;
};

}  // namespace koru
