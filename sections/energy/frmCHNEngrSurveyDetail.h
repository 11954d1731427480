#pragma once
// The engineering survey request of the current location ("KORU - Engineering Survey"): contacts
// and brokers, the business, the values at the location, who underwrites and surveys, the dates,
// the action asked for and its instructions, one row per location of the WIP in work. Opened
// modally by the location screens' "Engg. Request"; handlers only run the cores
// (modCHNEngrSurveyDetail_cr.h).

#include "platform/forms/loaded.h"
#include "ui_frmCHNEngrSurveyDetail.h"

#include <QDialog>

class QComboBox;

namespace koru {

class frmCHNEngrSurveyDetail : public QDialog, public Ui::frmCHNEngrSurveyDetail, public forms::UnloadEvents {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmCHNEngrSurveyDetail(QWidget* parent = nullptr);

    // Set once OK has stored the row: closing then asks nothing.
    bool m_bIsSaved = false;
    // The location the screen works on; empty when there is no current location, and the screen
    // then closes without reading or writing anything.
    QString mstrLocationNo;

    void sLabelTranslate();
    void sPopulateBIType(QComboBox* combo);
    void sPopulateData();
    // True when the server stored the row.
    bool sSaveData();
    bool fValidateFields();

    void Unload(bool& cancel) override;

protected:
    // Escape is Cancel.
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
