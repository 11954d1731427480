#pragma once
// The typed address list of the owner in work, as the producer save and checks reach it. The
// producer screens install the list of producers/typed_address_list.h; until one is installed the
// list holds no addresses and saving it has nothing to do.

#include <QtGlobal>

namespace koru {

class TypedAddressList {
public:
    virtual ~TypedAddressList() = default;
    // Addresses held for the owner; 0 when the list holds only its placeholder line.
    virtual int AddressCount() = 0;
    virtual void SetAddressOwnerNo(qint32 ownerNo) = 0;
    // Deletes and re-inserts the owner's addresses on the main connection; false when a
    // command failed (the caller's transaction is then rolled back).
    virtual bool SaveAddressList() = 0;
    // Forgets the loaded list, so that the next owner's addresses are loaded afresh.
    virtual void ResetAddressList() = 0;
};

// The list in use; never null. Installing nullptr puts back the empty list.
TypedAddressList& CurrentAddressList();
void setTypedAddressList(TypedAddressList* list);

}  // namespace koru
