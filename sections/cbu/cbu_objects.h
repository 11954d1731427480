#pragma once
// The further details of one CBU section while its screen is open: the section values, the unit
// packages and the insured persons, with the packages and persons removed since the screen
// opened (their stored rows go at the save). Positions are 1-based and follow the screen's grids.
// The lists hold shared objects: a package got from the list is the package in the list.

#include "money/currency.h"

#include <QString>
#include <QVector>

#include <memory>

namespace koru {

// The section values.
struct clsCHNCBUSect {
    QString constructionCd;  // "BUILDING-CONSTRUCTION-CODE", material damage
    QString hazardGradeCd;   // "HAZARD-GRADE-CODE", material damage
    qint16 wklyIndemnityPd = 0;
    qint16 rentalIndemnityPd = 0;
    qint16 SectObjNo = 0;
};

// One package of units; pkgNo -1 until it is stored.
struct clsCHNCBUPkg {
    qint16 pkgNo = -1;
    QString pkgTypeCd;  // "CBU-PACKAGE-TYPE-CODE"
    qint16 unitCnt = 0;
    Currency wklyLOL;
    Currency LOL;
};

// One insured person of a personal-accident section; breakdownNo -1 until it is stored.
struct clsCHNCBUPer {
    QString insuredName;
    QString insuredID;
    qint16 assuredAgeCnt = 0;
    QString jobTxt;
    QString beneficiaryName;
    QString beneficiaryID;
    QString relationshipCd;  // "RELATIONSHIP-INSURED"
    QString notesTxt;
    qint16 breakdownNo = -1;
};

// The limits of one package type in a section, as the server keeps them. An indemnity limit or
// a total limit of 0 is no bound.
struct clsCHNCBUMap {
    Currency lol_per_unit_amt;
    Currency wkly_lol_per_unit_amt;
    Currency prem_per_unit_amt;
    qint16 indemnity_limit = 0;
    Currency lol_amt_limit;
};

using CbuPkg = std::shared_ptr<clsCHNCBUPkg>;
using CbuPer = std::shared_ptr<clsCHNCBUPer>;

class clsCHNCBU {
public:
    clsCHNCBUSect& getSectObj() { return objSect_; }
    const clsCHNCBUSect& getSectObj() const { return objSect_; }

    void addPkg(CbuPkg pkg) { colPkg_.push_back(std::move(pkg)); }
    qint16 getColPkgSize() const { return qint16(colPkg_.size()); }
    CbuPkg getPkg(int position) const { return colPkg_.at(position - 1); }
    // Moves the package at the position to the end of the removed ones; it keeps its number.
    void delPkg(int position) { moveTo(colPkg_, colDelPkg_, position); }
    CbuPkg getDelPkg(int position) const { return colDelPkg_.at(position - 1); }
    qint16 getDelColPkgSize() const { return qint16(colDelPkg_.size()); }

    void addPer(CbuPer per) { colPer_.push_back(std::move(per)); }
    qint16 getColPerSize() const { return qint16(colPer_.size()); }
    CbuPer getPer(int position) const { return colPer_.at(position - 1); }
    void delPer(int position) { moveTo(colPer_, colDelPer_, position); }
    CbuPer getDelPer(int position) const { return colDelPer_.at(position - 1); }
    qint16 getDelColPerSize() const { return qint16(colDelPer_.size()); }

    // The current packages' limits, exactly.
    Currency sumLOL() const;
    Currency sumWklyLOL() const;

private:
    template <class T>
    static void moveTo(QVector<T>& from, QVector<T>& to, int position) {
        to.push_back(from.at(position - 1));
        from.removeAt(position - 1);
    }

    clsCHNCBUSect objSect_;
    QVector<CbuPkg> colPkg_, colDelPkg_;
    QVector<CbuPer> colPer_, colDelPer_;
};

}  // namespace koru
