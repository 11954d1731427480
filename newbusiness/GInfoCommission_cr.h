#pragma once
// The money side of the three producer slots on both general-information screens: what the load
// adds after the record (the additional producer's commission row, the shares, the
// participations, the fixed master link of an imported certificate and the producer controls by
// transaction), the default rates a product proposes, and the commission boxes' checks.

#include <QString>

namespace koru {
class GInfoScreen;
}

namespace koru::GInfoML_cr {

bool frmGInfoML_Form_Load_After(GInfoScreen& s);
// A source "CL" (client) or "PL" keeps its slot's rate, kind and source.
bool frmGInfoML_load_commis_Core(GInfoScreen& s, QString& m_strProdCommSrc, QString& m_strSubProdCommSrc);
// Sends the default-rate request of load_commis again; the answer is read and dropped.
bool frmGInfoML_load_commis_TrigRef_Core(GInfoScreen& s);

// Index 0 main producer, 1 sub-producer, 2 additional producer.
bool frmGInfoML_txtComm_Change_Core(GInfoScreen& s, qint16 Index, QString& m_strProdCommSrc,
                                    QString& m_strSubProdCommSrc);
bool frmGInfoML_txtComm_LostFocus_Core(GInfoScreen& s, qint16 Index, QString& m_strProdCommSrc,
                                       QString& m_strSubProdCommSrc);
bool frmGInfoML_txtComm_Click_Core(GInfoScreen& s, qint16 Index);

}  // namespace koru::GInfoML_cr
