#pragma once
// Client Address Two of the Malaysia layout: the client's second address (lines, state, postal
// code, city, district, country and its territory), picked through the cascade or copied from the
// mailing address. Works on the record's address-two fields only; the client screen saves them.

#include "platform/forms/loaded.h"

#include "ui_frmMlClientAddress2.h"

#include <QDialog>
#include <QString>
#include <QStringList>

namespace koru {

class frmMlClientAddress2 : public QDialog, public Ui::frmMlClientAddress2, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmMlClientAddress2(QWidget* parent = nullptr);

    // Public methods the screen itself calls by name.
    void ClearControls();
    void DisableControls();
    void EnableControls();
    bool FormValid();

    QString mstrStateCd, mstrDistrictCd, mstrCityCd, mstrZipCd;
    QStringList mStateCodes, mCityCodes, mDistrictCodes, mZipCodes;
    bool mbStateListLoaded = false, mbCityListLoaded = false, mbDistrictListLoaded = false, mbZipListLoaded = false;
    // The second address's territory as the screen found it: Cancel gives it back.
    QString mstrTerritoryAtLoad;

    void QueryUnload(bool& cancel, int unloadMode) override;

protected:
    // Escape is Cancel.
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
