#pragma once
// The country selection: each country the user picks becomes a node of the caller's tree and
// leaves the caller's country collection at once; Close ends it.

#include "ui_frmAddCountries.h"

#include <QDialog>
#include <QString>

#include <optional>

namespace koru {

class KeyCollection;
class clsLabelSource;
namespace forms {
class TreeView;
}

class frmAddCountries : public QDialog, public Ui::frmAddCountries {
    Q_OBJECT
public:
    explicit frmAddCountries(QWidget* parent = nullptr);

    // Shows the screen modally; the picks go into kcolCountries and tvCountryList as they are made,
    // keyed szKeyPrefix + the country code, under vParentKey when one is given.
    static void Display(const clsLabelSource* objLabel, KeyCollection& kcolCountries, forms::TreeView& tvCountryList,
                        const QString& szKeyPrefix, const std::optional<QString>& vParentKey = std::nullopt);
    void SetUp(const clsLabelSource* objLabel, KeyCollection& kcolCountries, forms::TreeView& tvCountryList,
               const QString& szKeyPrefix, const std::optional<QString>& vParentKey);
    void AssignLabels(const clsLabelSource& objLabel);

    QString mstrKeyPrefix;
    KeyCollection* mkcolCountries = nullptr;
    forms::TreeView* mtvCountryList = nullptr;
    std::optional<QString> mstrParentKey;

private:
    void Form_Load();
    void cmdAdd_Click();
    void cmdClose_Click();
};

}  // namespace koru
