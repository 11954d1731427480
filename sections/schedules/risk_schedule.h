#pragma once
// The schedule and description routines of a risk of the worksheet: its items (description,
// value, deductible, item number, status) read into and saved from a schedule grid, checked
// before a save, and the risk's free-text description read and stored. Every routine works on the
// worksheet row in hand (gGridRow); in enquiry ("Q") the reads take the issued policy.

#include <QString>

namespace koru {

namespace forms {
class Grid;
}

// The schedule grid's columns: 0 the row number, then the item's.
enum RiskScheduleColumn : int {
    kSchedItem = 1,
    kSchedValue = 2,
    kSchedDeductible = 3,
    kSchedItemNo = 4,
    kSchedStatus = 5,
};

// The risk detail screens change nothing: an enquiry ("Q"), a look at the policy in work ("O"), a
// cancellation ("X"), or an endorsement of change code 80 or 81. Only an enquiry reads the issued
// policy.
bool RiskDetailViewOnly();
bool RiskDetailInEnquiry();

// Fills the grid from row 1 with the risk's stored items; the rows beyond them stay as they
// are. More items than the grid has rows grow it. False when the read failed: the grid then
// holds nothing of the stored schedule, and a save from it would replace the stored one.
bool LoadRiskScheduleGrid(forms::Grid* grid);
// Lists message 172 on the validation list for every row above the first empty one that has a
// value or deductible without an item. True when it listed any.
bool ValidateRiskScheduleGrid(forms::Grid* grid);
// Replaces the risk's stored schedule by the grid's rows down to the first row without an item,
// in one transaction: false, with nothing changed, when a step was refused or failed.
bool SaveRiskScheduleGrid(forms::Grid* grid);

// The risk's stored description, trimmed; empty when there is none or the read failed. ok
// (when given) says whether the read ran.
QString GetRiskDescription(bool* ok = nullptr);
// The call that stores the description (apostrophes doubled; an empty text goes as one blank).
QString RiskDescriptionCommand(const QString& text);
// Stores the description; false when the call failed or was refused.
bool SaveRiskDescription(const QString& text);

}  // namespace koru
