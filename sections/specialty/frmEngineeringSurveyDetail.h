#pragma once
// The engineering survey of the current location ("KORU - Engineering Survey"): the survey asked
// for (types, due date, contact, business interruption, instructions) and the last one made, with
// the liability amounts of the location's risks and their total. A child of the location screen
// (frmLocationPVN): it shows that screen's address and its OK ticks that screen's "Engineering
// Report Filed". Handlers only run the cores (ENGGSRV_cr.h).

#include "money/currency.h"
#include "ui_frmEngineeringSurveyDetail.h"

#include <QDialog>

#include <vector>

class QComboBox;

namespace koru {

class frmEngineeringSurveyDetail : public QDialog, public Ui::frmEngineeringSurveyDetail {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmEngineeringSurveyDetail(QWidget* parent = nullptr);

    QString mstrSurveyNo;    // always "1": one survey per location
    QString mstrLocationNo;  // the current location's number; empty when there is none
    qint16 miListLangId = 1;
    int RiskRows = 0;        // the risk rows the last display wrote
    // The amounts handed to the display-currency conversion and what it gave back.
    std::vector<Currency> mcurAmounts, mcurConvAmounts;

    void frmEngineeringSurveyDetail_PopulateLists();
    void frmEngineeringSurveyDetail_PopulateListsNew(const QString& listName, QComboBox* combo);
    void frmEngineeringSurveyDetail_DisplayData();
    void SubEngSrvXQ5Conv();

protected:
    // Escape is Cancel.
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
