/*
 * Loads the product-list widget on construction without showing it, and passes a later request to
 * fill it to a function of the namespace.
 */
#include "newbusiness/frmProductList.h"

#include "common/services/product_list.h"
#include "newbusiness/ProductList_cr.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"

namespace koru {

frmProductList::frmProductList(QWidget* parent) : QWidget(parent) {
    setupUi(this);
    forms::markLoaded(this);
    forms::RunEvent({}, [this] { return frmProductList_Form_Load_Core(*this); });
}

// Without koru:: the name would find this method and recurse endlessly.
void frmProductList::LoadGroupProductList() { koru::LoadGroupProductList(); }

}  // namespace koru
