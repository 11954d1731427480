#pragma once
// The casualty section open on a casualty screen: its own fields, its detail rows (one per row of
// the screen's liability or coverage grid), the occupations of an employer's liability section and
// the rows removed on this visit, which the next save deletes on the server by their ids. The
// screens write it from their controls; the load and save carry it to the work tables.

#include "money/currency.h"

#include <QDateTime>
#include <QString>
#include <QVector>

#include <memory>

namespace koru {

// One detail row of a section; a row never stored has id -1.
class clsCHNCasDtl {
public:
    QString coverageCd;
    QString periodCd;
    Currency periodNo;
    Currency occLiabAmt;
    Currency aggLiabAmt;
    Currency wagePct;
    Currency pdLmtAmt;
    qint16 pdMaxNo = 0;
    QString prodTxt;
    QString operTxt;
    Currency premRtPct;
    Currency dedAmt;
    QString premBasisCd;
    Currency valueAmt;
    Currency premAmt;
    QString dedTypeCd;
    Currency excessAmt;
    qint32 detailID = -1;
};

// One occupation of an employer's liability section; a row never stored has id -1.
class clsCHNCasOcc {
public:
    QString Occupation;
    QString nationality;
    double empCnt = 0;
    Currency payrollAmt;
    Currency premRatePct;
    Currency premAmt;
    Currency hospIncomePremRt;
    Currency hospIncomePremAmt;
    qint32 occupationID = -1;
};

using CasDtl = std::shared_ptr<clsCHNCasDtl>;
using CasOcc = std::shared_ptr<clsCHNCasOcc>;

// One casualty section. Rows are addressed from 1; an index outside the list is an error
// (RuntimeError 9) that ends the screen event asking for it. Sums leave no running state behind.
class clsCHNCasSect {
public:
    QString liabTypeCd;  // read and written back as stored; no screen sets it
    QString natureOfBusiness;
    QString covTypeCd;
    QString businessTxt;
    QString jurisdictionCd;
    QString territoryCd;
    QString prodTypeCd;
    QString liabLimitCd;
    QString polTriggerCd;  // "0" claims made, "1" occurrence
    Currency depPremFactorPct;
    Currency minPremFactorPct;
    QDateTime oneRetroDt;  // null: no date
    Currency totDepPremAmt;
    Currency totMinPremAmt;
    QString remarksTxt;
    Currency genAggLmtAmt;
    Currency compOpAggLmtAmt;
    Currency personalAdvLmtAmt;
    Currency eachOccLmtAmt;
    Currency fireDmgLmtAmt;
    Currency medicalExpLmtAmt;

    void initTotalPrem() { totalPrem_ = Currency(); }
    double sumUpEmployees();
    Currency sumUpPayroll();
    // Mode 1: the occupations' premiums; any other mode: the detail rows'.
    Currency sumUpPremium(qint16 mode);

    void addDtl(CasDtl detail) { details_.push_back(std::move(detail)); }
    void addOcc(CasOcc occupation) { occupations_.push_back(std::move(occupation)); }
    // Moves the row to the removed ones (with its id); the rows behind it move up.
    void removeDtl(int index);
    void removeOcc(int index);

    int detailObjCount() const { return int(details_.size()); }
    int deletedDtlObjCount() const { return int(deletedDetails_.size()); }
    int occupationObjCount() const { return int(occupations_.size()); }
    int deletedOccObjCount() const { return int(deletedOccupations_.size()); }
    // The row itself: writes through it change the section's row.
    CasDtl getDtlObjAt(int index) const;
    CasDtl getDeletedDtlObjAt(int index) const;
    CasOcc getOccObjAt(int index) const;
    CasOcc getDeletedOccObjAt(int index) const;

private:
    QVector<CasDtl> details_, deletedDetails_;
    QVector<CasOcc> occupations_, deletedOccupations_;
    Currency totalPrem_;
};

// The section of the casualty screen open now (or last); each screen's load makes a new one.
inline std::unique_ptr<clsCHNCasSect> gobjCasSect = std::make_unique<clsCHNCasSect>();

}  // namespace koru
