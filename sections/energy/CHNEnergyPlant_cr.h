#pragma once
// Cores of the three plant screens over the shared energy cores: energy chemical
// (frmCHNEnergyChemDtl), utilities (frmCHNEnergyUtilDtl) and electronic equipment
// (frmCHNEnergyEEIDtl). Each keeps drop-down choices and From/To pick lists as the section's
// pick-list rows, and the companion PD or BI policy.

#include <QString>
#include <QVector>

class QComboBox;
class QDialog;

namespace koru {

class PickListPair;
class frmCHNEnergyChemDtl;
class frmCHNEnergyUtilDtl;
class frmCHNEnergyEEIDtl;

namespace CHNEnergyProducts_cr {

// A plant screen's code lists, in the order they are filled and their rows are written.
struct PlantLists {
    struct Choice {
        QComboBox* box;
        QString list;
        bool blankFirst;  // the first item is blank, so the choice may stay empty
    };
    struct Pair {
        PickListPair* pair;
        QString list;
    };
    QVector<Choice> choices;
    QVector<Pair> pairs;
};

// Wires what every plant screen has besides OK: Cancel, the amounts following their percentages,
// and the year and response-time checks where the screen has those boxes.
void BindPlantScreen(QDialog& s);

bool LoadChemicalScreen(frmCHNEnergyChemDtl& s);
bool SetChemicalCaptions(frmCHNEnergyChemDtl& s);
void ValidateChemical(frmCHNEnergyChemDtl& s);
bool SaveChemicalScreen(frmCHNEnergyChemDtl& s);

bool LoadUtilitiesScreen(frmCHNEnergyUtilDtl& s);
bool SetUtilitiesCaptions(frmCHNEnergyUtilDtl& s);
void ValidateUtilities(frmCHNEnergyUtilDtl& s);
bool SaveUtilitiesScreen(frmCHNEnergyUtilDtl& s);

bool LoadElectronicEquipmentScreen(frmCHNEnergyEEIDtl& s);
bool SetElectronicEquipmentCaptions(frmCHNEnergyEEIDtl& s);
void ValidateElectronicEquipment(frmCHNEnergyEEIDtl& s);
bool SaveElectronicEquipmentScreen(frmCHNEnergyEEIDtl& s);

}  // namespace CHNEnergyProducts_cr
}  // namespace koru
