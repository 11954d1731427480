#pragma once
// The rating screen's side screens and its ways out: the screens that hold the policy's terms
// beside the worksheet, opened for the row in hand (or only shown while a display currency is);
// the quote, search and display-currency commands; << Previous back to the general information
// and Next >> on to the premium summary; and the indemnity period of the products that carry one.

#include "common/services/vireo_link.h"
#include "worksheet/gridrow.h"

#include <QString>

#include <functional>

class QComboBox;

namespace koru {

class frmNewRate;

namespace NewRate_cr {

bool cmdAddlInsu_Click(frmNewRate& s);
bool cmdCoinsurance_Click(frmNewRate& s);
bool cmdCommission_Click(frmNewRate& s);
// Adjustment factors: only on section 1 of a package location carrying all five sections 1 to 5.
bool cmdDisSurch_Click(frmNewRate& s);
bool cmdEndorse_Click(frmNewRate& s);
bool cmdInflation_Click(frmNewRate& s);
bool cmdPremSumm_Click(frmNewRate& s);
bool mnuDeductibleDetails_Click(frmNewRate& s);
bool mnuLiabilityDetails_Click(frmNewRate& s);
bool mnuLiabilityLayers_Click(frmNewRate& s);
bool mnuLiabilityRatingDetails_Click(frmNewRate& s);
// The detail screen of the deepest level the active line names.
bool mnuFurtherDetails_Click(frmNewRate& s);
bool mnuIssueQuote_Click(frmNewRate& s);
bool mnuQuoteDetails_Click(frmNewRate& s);
bool mnuSearch_Click(frmNewRate& s);
// The display currency: converts, changes or restores; a failed conversion leaves the currency
// and the view as they were.
bool mnuSelCur_Click(frmNewRate& s);
// << Previous: saves, runs reinsurance and goes back to the general information.
bool cmdCancel_Click(frmNewRate& s);
// Next >>: the indemnity period is saved first.
bool cmdOK_Click(frmNewRate& s);

// The location's children numbered as sections 1 to 5 (the five of a package location); lastChild,
// when given, gets each child read in turn, so the last one.
int CountPackageSections(const GridRow& location, GridRow* lastChild = nullptr);

// The indemnity period of the policy in work.
bool IsIndemnityPeriodProduct();
void LoadIndemnityPeriodList(QComboBox* box);
void LoadIndemnityPeriod(QComboBox* box);
// Stores the box's whole months (an empty box 0) and shows them as stored; nothing in enquiry,
// where the box is read-only. A refused update is said.
void SaveIndemnityPeriod(QComboBox* box);
// At load: the box and its label shown and filled for a product with an indemnity period.
void ShowIndemnityPeriod(frmNewRate& s);
// At load, when a display currency was chosen earlier in the transaction.
void ShowLoadedInDisplayCurrency(frmNewRate& s);

}  // namespace NewRate_cr
}  // namespace koru
