#pragma once
// What the producer routines reach of the producer screens: the named controls of the producer
// detail screen and of the limits screen's entry fields, and whether the remarks and limits
// screens are open. The screens implement these; tests use small fixtures.

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace koru {

namespace forms {
class Grid;
}

class ProducerCommissionRates;

class ProducerDetailScreen {
public:
    virtual ~ProducerDetailScreen() = default;

    virtual QLineEdit* txtPLName() = 0;
    virtual QLineEdit* txtPFName() = 0;
    virtual QLineEdit* txtAltLName() = 0;
    virtual QLineEdit* txtAltFName() = 0;
    virtual QLineEdit* txtCorpNominee() = 0;
    virtual QLineEdit* txtBusRegNo() = 0;
    virtual QLineEdit* txtPCode() = 0;
    virtual QLineEdit* txtHomePhone() = 0;
    virtual QLineEdit* txtHBeeper() = 0;
    virtual QLineEdit* txtHFax() = 0;
    virtual QLineEdit* txtWorkPhone() = 0;
    virtual QLineEdit* txtWorkBeeper() = 0;
    virtual QLineEdit* txtWorkFax() = 0;
    virtual QLineEdit* txtIndivID() = 0;
    virtual QLineEdit* txtHomeMobile() = 0;
    virtual QLineEdit* txtWorkMobile() = 0;
    virtual QLineEdit* txtWorkEMail() = 0;
    virtual QLineEdit* txtHomeEMail() = 0;
    // Code lists: the description padded to 60 characters, one blank, the code.
    virtual QComboBox* cmbStatus() = 0;
    virtual QComboBox* cmbPBranch() = 0;
    virtual QComboBox* cmbCategory() = 0;
    virtual QComboBox* cmbProducerType() = 0;
    virtual QAbstractButton* OptInd() = 0;
    virtual QAbstractButton* OptOrg() = 0;

    // The remark grid of the producer remarks screen while that screen is open, else nullptr.
    virtual const forms::Grid* openRemarksGrid() = 0;
    // The commission rates of the limits screen while that screen is loaded, else nullptr.
    virtual ProducerCommissionRates* loadedCommissionRates() = 0;
};

// The entry fields of the limits screen, through which one commission row is written and taken
// back.
class ProducerLimitEntry {
public:
    virtual ~ProducerLimitEntry() = default;
    // Products: the name padded to 60 characters, one blank, the product code.
    virtual QComboBox* cmbProduct() = 0;
    virtual QAbstractButton* optMaster() = 0;
    virtual QAbstractButton* optSub() = 0;
    virtual QAbstractButton* optAll() = 0;
    virtual QAbstractButton* optPercent() = 0;
    virtual QAbstractButton* optAmount() = 0;
    virtual QLineEdit* txtComm() = 0;
    virtual QLineEdit* txtRenewalComm() = 0;
    virtual QLineEdit* txtAuthLimit() = 0;
    virtual QLineEdit* txtQuota() = 0;
};

}  // namespace koru
