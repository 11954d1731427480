#pragma once
// The product list of the general-information screens: filling cmbProdList for a producer, a
// date and a market segment, reading the chosen product back onto the policy in work, the
// list-language switch, and the product-type list. Each entry of cmbProdList is five fields
// joined by Tab: name, product date (right-aligned in 10), code, flag, effective time. The
// hidden list of the rights group's products is common/services/product_list.h.

#include <QString>

class QWidget;

namespace koru {

class GInfoScreen;

namespace ProductList_cr {

// Adds the products the server offers; the caller clears the combo first. False without a
// command for an invalid date, after fill_product_list when the command was refused, and
// when nothing was added.
bool LoadProductList(QWidget* combo, const QString& producer, const QString& date, const QString& productCd,
                     const QString& productDt, GInfoScreen* screen, const QString& caller);

bool frmGInfoML_InitProductList_Core(GInfoScreen& s, QString& strProducerCode, QString& strProductCode,
                                     QString& m_strLoadedProductCd, QString& m_strProdEffDt);
bool frmGInfoML_ReloadProdList_Core(GInfoScreen& s, QString& m_strLoadedProductCd, QString& m_strProdEffDt);
bool frmGInfoML_ProcessProdList_Core(GInfoScreen& s);
bool frmGInfoML_ChangeListLang_Core(GInfoScreen& s);
bool frmGInfoML_IsProductListEnabledForNewBusiness_Core(GInfoScreen& s, bool& result);
// Index of the first entry whose text from position concat_length + 2, max_length long,
// right-trimmed, equals match_code right-trimmed; -1 when none.
bool frmGInfoML_locate_rec_in_product_list_Core(GInfoScreen& s, QWidget* comb, const QString& match_code,
                                                qint16 concat_length, qint16 max_length, qint16& result);

bool frmGInfoML_cmbProdList_Click_Core(GInfoScreen& s);
bool frmGInfoML_cmbProdList_DropDown_Core(GInfoScreen& s);
bool frmGInfoML_cmbProdList_GotFocus_Core(GInfoScreen& s);
// Only letters reach the list.
bool frmGInfoML_cmbProdList_KeyPress_Core(GInfoScreen& s, qint16& KeyAscii);
bool frmGInfoML_cmbProdList_LostFocus_Core(GInfoScreen& s);
bool frmGInfoML_cmbProductType_DropDown_Core(GInfoScreen& s);

}  // namespace ProductList_cr
}  // namespace koru
