#pragma once
// The aviation schedule of a section ("Aviation Schedule"): one line per aircraft and period with
// its dates on and off cover, days, frame and aircraft types, premium, registration and serial
// number, the schedule's premium total beside the section's. OK writes the added, changed and
// deleted lines; Cancel (and the close box) asks before dropping changes. Opened modally by the
// worksheet for screen code "FRMAVIATION". The screen keeps its logic in its own methods.

#include "platform/forms/loaded.h"
#include "worksheet/gridrow.h"
#include "ui_frmAviationSchedule.h"

#include <QDate>
#include <QDialog>
#include <QStringList>

namespace koru {

class frmAviationSchedule : public QDialog, public Ui::frmAviationSchedule, public forms::UnloadEvents {
    Q_OBJECT
public:
    // Grid columns.
    enum Column : int {
        kColDateOn = 1,
        kColDateOff = 2,
        kColDays = 3,
        kColFrame = 4,
        kColAircraft = 5,
        kColPremium = 6,
        kColRegistration = 7,
        kColSerial = 8,
        kColSeq = 9,
        kColStatus = 10,
        kColExisting = 11,
    };
    // A list item: the description at this width, one blank, then the code.
    static constexpr qint16 kItemWidth = 50;

    // Creates and loads the screen (not shown).
    explicit frmAviationSchedule(QWidget* parent = nullptr);

    // The worksheet row the screen was opened for, and the policy period.
    GridRow mRow;
    QDate mInception, mExpiry;
    QString mFrameList, mAircraftList;
    QStringList mFrameCodes, mAircraftCodes;
    // False when the opening stopped: the screen is unloaded and shows nothing.
    bool mOpened = false;

    bool blnFormInViewOnlyMode() const;
    bool blnGridEmptyRow(int row) const;
    QString sGridMandatoryFieldErrors(int row) const;
    bool blnGridCheckValidRow(int row, bool showMessage);
    bool blnGridCellIsDate(int col, int row) const;
    bool blnGridDateInPolicyPeriod(int col, int row) const;
    bool blnGridDatesInOrder(int col1, int row1, int col2, int row2) const;
    qint32 lngGridDatesDiff(int col1, int row1, int col2, int row2) const;
    void GridSetEditStatus(int row);
    // Adds a blank row at the end unless checkRow (the active row, or the last after a delete)
    // fails its check.
    bool blnGridInsertRow(int checkRow);
    bool blnGridDeleteRecord();
    bool blnGridAllngRowsDeleted() const;
    int lngGridLastVisibleRow() const;
    QString sGridGetPremiumTotal() const;
    void EnableFormControls();
    bool blnGridNeedToUpdateDatabase() const;
    bool blnGridUpdateDatabase();
    static int intGridStringComboPosition(const QStringList& codes, const QString& code);

    // The handlers, as the controls run them.
    void cmdAddRecord_Click();
    void cmdDeleteRecord_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void grdAviation_LeaveCell(int col, int row, int newCol, int newRow, bool& cancel);
    void grdAviation_Advance(bool forward);

    void QueryUnload(bool& cancel, int unloadMode) override;

protected:
    void reject() override { cmdCancel->click(); }
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void Form_Activate();
    void GridSetup();
    void GridSetupCols();
    void GridFormatCell(int col, int row);
    void GridFormatCells(int row);
    bool blnGridLoadFromDatabase();
    QString sGridGetComboListString(const QString& listName, qint16 width, QStringList& codes);
    void showTotal();
    // Asks before dropping changes; true when the screen may close.
    bool mayClose();

    bool mInLeaveCell = false;
    bool mSettingUp = false;
    bool mClosing = false;
};

}  // namespace koru
