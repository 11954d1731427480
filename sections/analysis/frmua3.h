#pragma once
// Underwriter analysis three ("KORU-Management Liability : Underwriter Analysis Three"): the
// expiring cover of the section row in hand (insurer, Lloyd's lead, limit, deductible, premium,
// producer, commission, claims history) and its list of competitors. Screen two's "&UA 3" opens it.
// Handlers only run the cores (FRMUA3_cr.h).

#include "common/ui/editgrid.h"
#include "money/currency.h"
#include "ui_frmua3.h"

#include <QDialog>

#include <vector>

namespace koru {

class frmua3 : public QDialog, public Ui::frmua3 {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmua3(QWidget* parent = nullptr);

    // The section and risk of the row in hand, as the screen loaded them.
    QString mstrSectCd, mstrRiskCd;
    // The editable-grid kit's controls, state and columns of the competitors.
    EditGridControls mControls;
    EditGridState mGridState;
    EditGridColumns mColumns;
    // The competitors as OK writes them: one row per filled grid row, in grid order.
    QVector<QStringList> mSaveBuffer;
    // The amounts handed to the display-currency conversion and what it gave back.
    std::vector<Currency> dUa3FromAmt, dUa3ToAmt;

    void InitGrid();
    void ClearGrid();
    void DispLabels();
    void DispDefData();
    void LoadEnqDetails();
    void Enablefield();
    bool ValidateUa3();
    // The key to use: 0 when the text already holds maxLength characters or the key's character is
    // not one of allowed (an empty allowed takes any); Backspace and Enter always pass.
    qint16 IsValidKey(const QString& text, qint16& keyAscii, qint32 maxLength, const QString& allowed);
    void SubUa3XQ5Conv();

protected:
    // Escape and the close box are Cancel.
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
