/*
 * Holds the one address list shared by the program; while none is installed, callers reach a
 * static stand-by whose calls do nothing.
 */
#include "producers/address_list.h"

namespace koru {

namespace {

class NoAddressList : public TypedAddressList {
public:
    int AddressCount() override { return 0; }
    void SetAddressOwnerNo(qint32) override {}
    bool SaveAddressList() override { return true; }
    void ResetAddressList() override {}
};

NoAddressList& emptyList() {
    static NoAddressList list;
    return list;
}

// Not owned: whoever installs a list must uninstall it before destroying it.
TypedAddressList* current = nullptr;

}  // namespace

TypedAddressList& CurrentAddressList() { return current ? *current : emptyList(); }

void setTypedAddressList(TypedAddressList* list) { current = list; }

}  // namespace koru
