#pragma once
// The cores of the layer screen (frmLiabilityLimitLayers): the load from the WIP (the issued
// policy in an enquiry), Add Layer and Delete Layer, the attachment point carried down as a
// limit is left, the layer rules and the save that replaces the WIP's layers in one transaction,
// and Cancel. Grid row n holds layer n - 1; sums of limits are exact amounts.

#include <QtGlobal>

namespace koru {
class frmLiabilityLimitLayers;
}

namespace koru::loldetl2_cr {

enum LayerGridColumn : int {
    kColLayer = 1,
    kColLimit = 2,
    kColAttachment = 3,
    kColInvolvement = 4,
    kColLeadInsurer = 5,
    kColPolicyRef = 6,
};
inline constexpr int kLayerColumns = 6;

// The screen only shows the issued policy's layers: the transaction's first letter is "Q".
bool InEnquiry();
// Cancel's question; true when the screen may close.
bool CancelConfirmed();

bool frmLiabilityLimitLayers_Form_Load_Core(frmLiabilityLimitLayers& s);
bool frmLiabilityLimitLayers_cmdAddLayer_Click_Core(frmLiabilityLimitLayers& s);
bool frmLiabilityLimitLayers_cmdDeleteLayer_Click_Core(frmLiabilityLimitLayers& s);
bool frmLiabilityLimitLayers_cmdOK_Click_Core(frmLiabilityLimitLayers& s);
bool frmLiabilityLimitLayers_cmdCancel_Click_Core(frmLiabilityLimitLayers& s);
bool frmLiabilityLimitLayers_sprDetails_LeaveCell_Core(frmLiabilityLimitLayers& s, int col, int row, int newCol,
                                                       int newRow, bool& cancel);
// Key presses and mouse buttons in the grid: Delete Layer shows on the last row only.
bool frmLiabilityLimitLayers_sprDetails_KeyDown_Core(frmLiabilityLimitLayers& s);
bool frmLiabilityLimitLayers_sprDetails_MouseDown_Core(frmLiabilityLimitLayers& s);
bool frmLiabilityLimitLayers_LayerValidations_Core(frmLiabilityLimitLayers& s);

}  // namespace koru::loldetl2_cr
