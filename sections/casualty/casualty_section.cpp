/*
 * Keeps a section's rows in lists of shared pointers and sums them on demand. Reads and removals
 * go through one range check that counts from 1, and a removed row moves to a second list, so its
 * id stays available.
 */
#include "sections/casualty/casualty_section.h"

#include "platform/forms/runtime_error.h"

namespace koru {

namespace {

template <class T>
const T& at(const QVector<T>& rows, int index) {
    // With three rows, index 1 gives rows[0], and 0 or 4 throws.
    if (index < 1 || index > rows.size())
        throw RuntimeError(9, QStringLiteral("Subscript out of range: row %1 of %2.").arg(index).arg(rows.size()));
    return rows[index - 1];
}

template <class T>
void moveToDeleted(QVector<T>& rows, QVector<T>& deleted, int index) {
    // at() throws on a bad index before either list is touched, and the copy is taken before
    // removeAt drops the row.
    deleted.push_back(at(rows, index));
    rows.removeAt(index - 1);
}

}  // namespace

double clsCHNCasSect::sumUpEmployees() {
    double total = 0;
    for (const CasOcc& o : occupations_) total += o->empCnt;
    return total;
}

Currency clsCHNCasSect::sumUpPayroll() {
    Currency total;
    for (const CasOcc& o : occupations_) total += o->payrollAmt;
    return total;
}

// The sum is rebuilt from the rows at each call, so an edited premium needs no correction of the
// old total; no rows give zero.
Currency clsCHNCasSect::sumUpPremium(qint16 mode) {
    initTotalPrem();
    Currency total;
    if (mode == 1) {
        for (const CasOcc& o : occupations_) total += o->premAmt;
    } else {
        for (const CasDtl& d : details_) total += d->premAmt;
    }
    totalPrem_ = total;
    return total;
}

void clsCHNCasSect::removeDtl(int index) { moveToDeleted(details_, deletedDetails_, index); }
void clsCHNCasSect::removeOcc(int index) { moveToDeleted(occupations_, deletedOccupations_, index); }
CasDtl clsCHNCasSect::getDtlObjAt(int index) const { return at(details_, index); }
CasDtl clsCHNCasSect::getDeletedDtlObjAt(int index) const { return at(deletedDetails_, index); }
CasOcc clsCHNCasSect::getOccObjAt(int index) const { return at(occupations_, index); }
CasOcc clsCHNCasSect::getDeletedOccObjAt(int index) const { return at(deletedOccupations_, index); }

}  // namespace koru
