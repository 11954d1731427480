#pragma once
// The print selection's handlers: opening, the document grid by language, the manuscript check,
// OK with its print requests and recipients, and Cancel.

#include <QString>

namespace koru {

class frmPrintDocSelect;

namespace PrintDocSelect_cr {

// Grid columns: 1 description, 2-7 copy counts, 8 status box, 9 document code (hidden).
inline constexpr int kColDocument = 1;
inline constexpr int kColFirstCopy = 2;
inline constexpr int kColLastCopy = 7;
inline constexpr int kColStatus = 8;
inline constexpr int kColCode = 9;

bool Form_Load_Core(frmPrintDocSelect& s);
bool Form_Activate_Core(frmPrintDocSelect& s);
bool optDoc_Click_Core(frmPrintDocSelect& s);
bool vsprdPrintDocs_DblClick_Core(frmPrintDocSelect& s, int col, int row);
bool cmdmansedt_Click_Core(frmPrintDocSelect& s);
bool cmdOK_Click_Core(frmPrintDocSelect& s);
bool cmdCancel_Click_Core(frmPrintDocSelect& s);

// 3 Both, 1 English, otherwise 2.
int LanguageCode(const frmPrintDocSelect& s);
// Fills the grid anew for the chosen language.
void PopulateDocGrid(frmPrintDocSelect& s);
// The colour of the manuscript button: red while the policy in work has manuscript endorsements.
void ManuscriptCheck(frmPrintDocSelect& s);
// Every row and copy count of the grid as print requests and recipients.
void QueuePrintRequests(frmPrintDocSelect& s);
// The same document in the other language: its second letter E becomes C, anything else E.
QString OtherLanguageCode(const QString& code);
// The description a recipient row carries for a copy column (2-7).
QString CopyDescription(int column);
// The major line a request carries: gstrMajorlineCd for 03, 06 and 13, else blank.
QString RequestMajorLine();

}  // namespace PrintDocSelect_cr
}  // namespace koru
