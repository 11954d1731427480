/*
 * Connects the location screen's controls to the cores and list loaders of LocationSEA_cr; apart
 * from the cursor reset and the province and district number boxes, the rules live there. The
 * constructor builds the widgets, wires them and only then runs the load core, so what the load
 * changes already passes through these handlers. The address lists are filled on demand, when a
 * list drops down, on Enter or when the level above it changes, and opening the province or
 * district list empties the post codes. The mode and the request flags are members of the form,
 * which the cores reach through the reference they are given.
 */
#include "sections/locations/frmLocationSEA.h"

#include "common/text/numtext.h"
#include "platform/forms/bind.h"
#include "platform/forms/control_events.h"
#include "platform/forms/controls.h"
#include "platform/forms/event.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"
#include "sections/locations/LocationSEA_cr.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include <cmath>
#include <functional>

namespace koru {

using namespace LocationSEA_cr;

namespace {

// Enter runs the list's fill (its key goes no further); other keys go through the filter.
void onListKeys(QComboBox* box, std::function<void()> enter, qint16 (*filter)(const QString&, qint16)) {
    // An empty enter still swallows the Enter key and runs nothing, as for cmbBlkNo. A null filter
    // lets the other keys through unchanged, as for cmbCountry.
    forms::onKeyPress(box, [box, enter = std::move(enter), filter](qint16& keyAscii) {
        if (keyAscii == 13) {
            keyAscii = 0;
            if (enter) forms::RunEvent({}, [&] {
                enter();
                return true;
            });
            return;
        }
        if (filter) keyAscii = filter(box->currentText(), keyAscii);
    });
}

void onDropDown(QComboBox* box, std::function<void()> fill) {
    // The cast is unchecked: a combo handed in here has to be a forms::DropDownCombo in the form,
    // since a plain QComboBox would make it undefined behaviour.
    QObject::connect(static_cast<forms::DropDownCombo*>(box), &forms::DropDownCombo::DropDown, box, [fill] {
        forms::RunEvent({}, [&] {
            fill();
            return true;
        });
    });
}

}  // namespace

frmLocationSEA::frmLocationSEA(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The position in this array is the index passed to optAddModDel_Click, so the order carries
    // meaning. It must be filled before wire(), which walks it to bind the buttons.
    optAddModDel = {optAddModDel_0, optAddModDel_1, optAddModDel_2};
    txtProvinceNo->setMaxLength(2);
    txtDistrictNo->setMaxLength(2);
    // A long item shows its description, not the code at its end.
    for (QComboBox* box : findChildren<QComboBox*>())
        if (box->isEditable())
            connect(box, &QComboBox::editTextChanged, box, [box] {
                // A box being typed in is left alone; otherwise the cursor would jump to the front
                // after each key.
                if (!box->lineEdit()->hasFocus()) box->lineEdit()->setCursorPosition(0);
            });
    wire();
    forms::markLoaded(this);
    forms::RunEvent({}, [this] { return frmLocationSEA_Form_Load_Core(*this); });
}

// Run once, from the constructor: the connections are lambdas, which Qt cannot recognise as
// duplicates, so a second call would make the handlers fire twice.
void frmLocationSEA::wire() {
    forms::bind(cmdOK, &QPushButton::clicked, [this] {
        cmdOK_Click();
        return true;
    });
    forms::bind(cmdCancel, &QPushButton::clicked, [this] { return cmdCancel_Click_Core(*this); });
    // These four buttons differ only in the flag they hand to RunWithRequest.
    forms::bind(cmdAddInt, &QPushButton::clicked, [this] { return RunWithRequest(*this, m_addlInterest); });
    forms::bind(cmdEnggSrv, &QPushButton::clicked, [this] { return RunWithRequest(*this, m_enggRequest); });
    forms::bind(cmdAccumulation, &QPushButton::clicked, [this] { return RunWithRequest(*this, m_accumulation); });
    forms::bind(cmdCatastrophic, &QPushButton::clicked, [this] { return RunWithRequest(*this, m_catastrophic); });
    for (qint16 i = 0; i < qint16(optAddModDel.size()); ++i)
        forms::bind(optAddModDel[size_t(i)], &QRadioButton::clicked, [this, i] {
            optAddModDel_Click(i);
            return true;
        });

    // A click, a changed selection, a double-click, Ctrl+D and Ctrl+S show the chosen location.
    forms::bind(lstLocation, &QListWidget::currentRowChanged, [this] { return lstLocation_Click_Core(*this); });
    // currentRowChanged stays silent when the current row is clicked again, so the double-click is
    // how the mouse shows the same location once more. It also fires with row -1 when the list is
    // emptied, so the core must cope with no row chosen.
    forms::bind(lstLocation, &QListWidget::itemDoubleClicked, [this] { return lstLocation_Click_Core(*this); });
    forms::onControlKeyDown(lstLocation, [this](qint16& keyCode, qint16& shift) {
        forms::RunEvent({}, [&] { return lstLocation_KeyDown_Core(*this, keyCode, shift); });
    });

    onListKeys(cmbCountry, [this] { LoadCountryList(*this); }, nullptr);
    // The listed post codes belong to the earlier address, so they go before the provinces are
    // read. The null text separates this fill from the one below, which passes the number typed.
    const auto provinceDropDown = [this] {
        forms::ClearList(cmbPostCd);
        LoadProvinceList(*this, QString());
    };
    onDropDown(cmbProvince, provinceDropDown);
    onListKeys(cmbProvince, provinceDropDown, LengthFilter);
    // Clearing the list reports index -1, which must not start a district read.
    connect(cmbProvince, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) forms::RunEvent({}, [this] {
            LoadDistrictList(*this, QString());
            return true;
        });
    });
    // The number follows the whole item (its code at the end) or what is typed.
    const auto provinceNo = [this] { txtProvinceNo->setText(NumberBoxText(forms::ListText(cmbProvince))); };
    connect(cmbProvince, &QComboBox::editTextChanged, this, provinceNo);
    connect(cmbProvince, &QComboBox::currentIndexChanged, this, provinceNo);
    forms::onLostFocus(cmbProvince, provinceNo);
    forms::onKeyPress(txtProvinceNo, [this](qint16& keyAscii) {
        if (keyAscii != 13) return;
        keyAscii = 0;
        forms::RunEvent({}, [this] {
            LoadProvinceList(*this, txtProvinceNo->text());
            return true;
        });
    });

    // No fill here: the districts are read when a province is chosen or when Enter is pressed in
    // the district number box.
    const auto districtDropDown = [this] { forms::ClearList(cmbPostCd); };
    onDropDown(cmbDistrict, districtDropDown);
    onListKeys(cmbDistrict, districtDropDown, LengthFilter);
    const auto districtNo = [this] { txtDistrictNo->setText(NumberBoxText(forms::ListText(cmbDistrict))); };
    connect(cmbDistrict, &QComboBox::editTextChanged, this, districtNo);
    connect(cmbDistrict, &QComboBox::currentIndexChanged, this, districtNo);
    forms::onKeyPress(txtDistrictNo, [this](qint16& keyAscii) {
        if (keyAscii != 13) return;
        keyAscii = 0;
        forms::RunEvent({}, [this] {
            LoadDistrictList(*this, txtDistrictNo->text());
            return true;
        });
    });

    onDropDown(cmbCityVillage, [this] { LoadCityList(*this); });
    onListKeys(cmbCityVillage, [this] { LoadCityList(*this); }, LengthFilter);
    onDropDown(cmbPostCd, [this] { LoadPostCodeList(*this); });
    onListKeys(cmbPostCd, [this] { LoadPostCodeList(*this); }, PostCodeFilter);

    // A cleared list gives -1 and is skipped. The item's text is read as a number and rounded, so
    // "12" reaches ShowBlockAddress as 12.
    connect(cmbBlkNo, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0) return;
        forms::RunEvent({}, [this] {
            ShowBlockAddress(*this, qint32(std::lround(ValText(TrimBlanks(cmbBlkNo->currentText())))));
            return true;
        });
    });
    onListKeys(cmbBlkNo, {}, BlockFilter);
    // A SIC the user picks has other details: the ones chosen for the last SIC go.
    connect(cmbSIC, &QComboBox::activated, this, [this] {
        // Keeps the clear from sending index and text changes of cmbSICDetails to its listeners.
        const QSignalBlocker quiet(cmbSICDetails);
        cmbSICDetails->clear();
    });
    onDropDown(cmbSICDetails, [this] { LoadSubSicList(*this); });
}

// The core's result stays inside RunEvent, so a caller is not told whether the save went through.
void frmLocationSEA::cmdOK_Click() {
    forms::RunEvent({}, [this] { return cmdOK_Click_Core(*this); });
}

void frmLocationSEA::optAddModDel_Click(qint16 index) {
    forms::RunEvent({}, [this, index] { return optAddModDel_Click_Core(*this, index); });
}

}  // namespace koru
