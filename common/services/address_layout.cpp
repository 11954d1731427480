#include "common/services/address_layout.h"

#include "common/text/numtext.h"
#include "platform/forms/controls.h"
#include "platform/forms/named.h"

#include <QApplication>
#include <QComboBox>
#include <QPalette>
#include <QWidget>

#include <initializer_list>

namespace koru {

namespace {

QWidget* child(QWidget* screen, const char* name) { return forms::NamedControl(screen, QString::fromLatin1(name)); }

void setShown(QWidget* screen, const char* name, bool shown) {
    if (QWidget* w = child(screen, name)) w->setVisible(shown);
}

}  // namespace

bool frmThClientAddress2_SetAddressControlMode_Core(QWidget* screen, bool local, bool& useLocalFlag) {
    useLocalFlag = local;
    if (!screen) return true;
    const std::initializer_list<const char*> typed = {"txtCity", "txtDistrict", "txtProvince", "txtZip"};
    const std::initializer_list<const char*> lists = {"cmbCity", "cmbDistrict", "cmbProvince", "cmbZip"};
    // The controls going are hidden first: a moment with both kinds shown would widen the window.
    for (const char* name : local ? typed : lists) setShown(screen, name, false);
    for (const char* name : local ? lists : typed) setShown(screen, name, true);
    // Only the location screen carries the CRESTA zone.
    setShown(screen, "txtCresta", local);
    setShown(screen, "lblCresta", local);
    if (local) return true;
    if (QWidget* province = child(screen, "cmbProvince")) forms::setListIndex(province, -1);
    if (screen->objectName() == u"frmAdditionalInterestDetail") {
        // A country without a postal address ("999") does not require the first address line.
        QWidget* line1 = child(screen, "txtAddr1");
        QWidget* country = child(screen, "cmbCountry");
        if (line1 && country) {
            const bool none = TrimBlanks(forms::ListText(country).right(3)) == u"999";
            forms::setBackColor(line1, none ? forms::BgrFromColor(QApplication::palette().color(QPalette::Base))
                                            : forms::kColorYellow);
        }
    }
    return true;
}

}  // namespace koru
