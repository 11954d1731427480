#pragma once
// The rights group's product list, offered by every subsystem that lets the user pick a product:
// the hidden list (lstProduct of frmProductList) filled once at the start, and the copies the
// screens take of it. An entry is the name left-justified in 60 (cut when longer), a blank, the code.

#include <QString>

class QListWidget;
class QWidget;

namespace koru {

// The user group's hidden product list while frmProductList is loaded; nullptr otherwise.
QListWidget* HiddenProductList();
// Empties the list and copies into it the selected entries of the hidden product list.
void fill_product_list(QWidget* list);
// Empties the list and copies into it every entry of the hidden product list, in order.
void CopyProductList(QWidget* list);
// An entry of the hidden list.
QString ProductListEntry(const QString& name, const QString& code);
// Fills the loaded hidden list with the rights group's products; none: message 153 and the list
// is unloaded.
void LoadGroupProductList();

}  // namespace koru
