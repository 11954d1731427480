#pragma once
// The claims-made dates ("KORU - Claims Made") of the policy in work, opened from the policy
// details, or of the worksheet risk whose liability details are open: retroactive coverage, the
// extended reporting period in days and its date, and the continuity dates (prior acts, pending
// and prior litigation, warranty), with a pollution date kept but not shown. The level follows
// from the screens loaded. Handlers only run the cores (Clmade_cr.h).

#include "platform/forms/loaded.h"
#include "ui_frmCl_Made.h"

#include <QDialog>

namespace koru {

class frmCl_Made : public QDialog, public Ui::frmCl_Made, public forms::UnloadEvents {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmCl_Made(QWidget* parent = nullptr);

    // "PL" policy level, "RL" risk level; any other value is policy level.
    QString mstrParentForm;

    // --- Public methods (each runs its hooks and core) -------------------------------------------
    QString Parent_Form();
    void Load_Pl_data();
    void Load_Gl_Data();
    void Enquiry_Data();
    bool Validate_Data();
    bool Update_Rec_Gl();
    bool Update_Rec_Pl();

    // The close button asks as Cancel does.
    void QueryUnload(bool& cancel, int unloadMode) override;

protected:
    // Esc is Cancel.
    void reject() override;

private:
    void wire();
};

}  // namespace koru
