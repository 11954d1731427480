#pragma once
// The one vehicle of a non-fleet automobile section ("Non Fleet Automobile"): its type, years,
// make and model, serial and licence numbers, dates and amount, kept on the section's motor row.
// OK checks and saves it (an upsert: saving again keeps one vehicle) and marks the row for rating;
// "Addl Interest..." saves and opens the additional interests. Opened modally by the worksheet's
// section dispatch; view only in enquiry, cancellation and the endorsements that change nothing.
// Handlers only run the cores (NfAuto_cr.h).

#include "platform/forms/loaded.h"
#include "ui_frmNfAuto.h"

#include <QDialog>

namespace koru {

class frmNfAuto : public QDialog, public Ui::frmNfAuto {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmNfAuto(QWidget* parent = nullptr);

    // The WIP number as it was held at load (not trimmed).
    QString mstrWipNo;
    // True only while "Addl Interest..." runs OK.
    bool mbAddlIntRequest = false;

    // --- Public methods (each runs its hooks and core) -------------------------------------------
    void AddModLocationRec();
    void DispAutoDetails();
    void CleanupFields();
    void ClearAutoDetails();
    void Filter(qint16& keyCode, int currentLength, int maxLength, qint16 kind);
    void Validate(qint16 kind, qint16& keyCode);

protected:
    // Esc is Cancel.
    void reject() override;

private:
    void wire();
};

}  // namespace koru
