#pragma once
// Producer - Bio Data Information: the personal data of the producer open on the producer detail
// screen (date of birth, gender, occupation, card and passport ids, employment status) and its
// qualifications, each with its location(s) and date, kept in an editable grid. OK saves the
// data and the changed qualifications in one transaction; a stored qualification is deleted on
// the server at once.

#include "common/ui/editgrid.h"
#include "platform/forms/loaded.h"

#include "ui_frmProducerBioDetail.h"

#include <QComboBox>
#include <QDialog>

namespace koru {

// Columns of the qualifications grid.
enum ProducerBioColumn {
    kBioNumberCol = 0,  // running row number
    kBioQualCol = 1,    // the qualification's list item (padded description and code)
    kBioLocationCol = 2,
    kBioDateCol = 3,
    kBioStateCol = 4,   // "F" stored, "U" stored and changed, "I" new, empty for an empty row
    kBioNoCol = 5,      // the row's bio number on the server, never shown
    kBioColumns = 6,
};

class frmProducerBioDetail : public QDialog, public Ui::frmProducerBioDetail, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmProducerBioDetail(QWidget* parent = nullptr);

    // The list editor of the Qualification column, placed over the cell by the grid kit.
    QComboBox* cmbGridOption = nullptr;

    // Screen state: the editable-grid kit's controls, state and columns; the state of the single
    // fields (empty, "F" found, "U" changed, "I" to insert); beeps given for refused edits.
    EditGridControls m_Controls;
    EditGridState m_GridState;
    EditGridColumns m_Columns;
    QString mstrBioState;
    int mBeeps = 0;

    // --- Public methods -----------------------------------------------------------------------
    void InitGrid();
    void DisplayGridLabels();
    void LoadSex();
    void LoadOccup();
    void LoadQual();
    void loadDefault();
    void GetProducerInfo();
    // The save: true when the data and every row to write were stored, all in one transaction.
    bool Insert_data();
    void RefreshGrid();
    void DeleteRow();
    bool CheckValid() const;

    // --- Events -------------------------------------------------------------------------------
    void cmdOK_Click();
    void cmdCancel_Click();
    void grdGridBio_SelChange();
    void grdGridBio_Click();
    void grdGridBio_DblClick();
    void grdGridBio_KeyPress(qint16& keyAscii);
    void grdGridBio_KeyDown(qint16& keyCode, qint16 shift);
    void editor_KeyPress(QLineEdit* editor, qint16& keyAscii);
    void cmdX_Click();
    void cmdY_Click();
    void cmbGridOption_Click();
    void singleFieldChanged();

    // The two-character qualification code of a grid row; empty for a row without one.
    QString rowQualCode(int row) const;

protected:
    void reject() override;

private:
    void wire();
    void beep();
    // Writes the running row numbers and puts the cursor back on a data cell.
    void renumberRows();
    // The grid ignores input in transactions that only look (types beginning with "Q" or "O").
    bool gridReadOnly() const;
    QString producerCode() const;
    void setBioStateFromFields();
    void clearGridData();
    // Puts a qualification read from the server into a grid row, growing the grid for it.
    void showQualification(int row, const QString& bioNo, const QString& code, const QString& locationAndDate);
    QString priuCommand(int row) const;
    void markRowEdited(int row);
    // Set while the screen fills its controls: those changes are not the user's.
    bool loading_ = false;
};

}  // namespace koru
