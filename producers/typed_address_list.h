#pragma once
// The typed address list (module ADDRESS): up to 20 addresses of one owner at a time, each with
// its type and mailing flag, held here between showings of the address screen (frmAddressA) and
// written only with the producer's insert or update. The owner is the producer in hand, reached
// through a small interface that the producer detail screen implements.

#include "common/text/fixedtext.h"
#include "producers/address_list.h"

#include <QString>
#include <QStringList>

#include <array>

class QComboBox;
class QLineEdit;

namespace koru {

class frmAddressA;

// What the list needs of the producer in hand.
class AddressListOwner {
public:
    virtual ~AddressListOwner() = default;
    // The producer-code box of the producer detail screen, trimmed: the key the load reads by.
    virtual QString ProducerCode() = 0;
    virtual QString FirstName() = 0;
    virtual QString LastName() = 0;
    // 0 for a producer not stored yet.
    virtual qint32 ProducerNo() = 0;
    // 0 view only, 1 a new producer, 2 an existing one.
    virtual qint16 EditMode() = 0;
};

// The owner in use; never null. Without one installed: gProducerMain and giProducerDetailMode.
AddressListOwner& CurrentAddressOwner();
void setAddressListOwner(AddressListOwner* owner);

namespace ADDRESS {

inline constexpr int kMaxAddresses = 20;

struct AddressRec {
    FixedText<2> AddrTypeCd;
    FixedText<45> AddressLine1;
    FixedText<45> AddressLine2;
    FixedText<45> AddressLine3;
    FixedText<10> CityCd;
    FixedText<45> City;
    FixedText<10> ProvinceCd;
    FixedText<10> DistrictCd;
    FixedText<3> CountryCd;
    FixedText<10> PostalCode;
    FixedText<1> MailFlag;
    FixedText<45> Province;
    FixedText<45> District;
};

// The list of the owner in hand.
struct AddressListState {
    std::array<AddressRec, kMaxAddresses + 1> AddressList;
    qint16 AddressListCount = 0;
    QString AddressOwnerRefGroup;
    QString AddressOwnerType;
    qint32 AddressOwnerNo = 0;
    bool AddressListLoaded = false;
    qint16 AddressListCurrent = -1;
    bool AddressLineClickEnabled = false;
    bool AddressListChanged = false;
    std::array<QString, 31> AddressTypeCodes;
    QString DistrictCodeMask;
};
inline AddressListState gAddressList;

// The address screen while it is loaded, else nullptr.
frmAddressA* AddressScreen();

// --- Operations of producer maintenance ----------------------------------------------------------
void ShowAddressList(const QString& refGroup, const QString& ownerType, qint32 ownerNo, const QString& displayName);
qint16 AddressCount();
void SetAddressOwnerNo(qint32 ownerNo);
// Deletes and rewrites the owner's stored addresses in one unit of work (inside the caller's
// transaction when one is open); false when a command failed, and nothing stored has changed.
// Nothing to do, and true, while the owner is not stored.
bool SaveAddressList();
void ResetAddressList();

// The list as producer maintenance reaches it (setTypedAddressList).
TypedAddressList& TypedAddresses();

// --- Operations of the address screen --------------------------------------------------------------
void LoadAddressList();
void FillAddressListBox();
void AddAddressLine(int slot);
void RefreshAddressLine(int slot);
void AddBlankAddress();
void RemoveAddressSlot(int slot);
void ClearAddressEntry();
void StoreAddressEntry(int slot);
void ShowAddressEntry(int slot);
bool ValidateAddressEntry();
bool RecheckAddressEntries();
void ResetMailFlags();
// True (a failure) after the field-missing warning, with the focus moved to the control.
bool RequireControlText(QLineEdit* control, const QString& fieldLabel);
bool RequireComboText(QComboBox* control, const QString& fieldLabel);
QString AddressMessageText(qint32 n);
// An all-upper or all-lower description in title case; mixed case, and text without letter
// case, unchanged.
QString ProperCaseText(const QString& text);
bool IsAddressListChanged();
void SetAddressListChanged(bool changed);
// The list line of a slot: line 1 and the city.
QString AddressLineText(int slot);
// Fills the list with the districts of a province: name padded to 55, then the code.
void LoadDistrictsOfProvince(QComboBox* list, qint32 provinceNo);
// Selects a list line without running the line's click handling.
void SelectAddressLine(int line);
// Delete is offered while two slots or more are held, on an editable screen.
void EnableDeleteByCount();

}  // namespace ADDRESS

}  // namespace koru
