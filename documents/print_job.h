#pragma once
// The print job that the print engine's steps share: which document of which policy transaction,
// its template, and the job number its stored copy was given.

#include "common/text/fixedtext.h"

#include <QString>

namespace koru {

struct PrintJobRecord {
    FixedText<4> documentCd;
    FixedText<10> wipNo;
    FixedText<2> wipIterNo;
    FixedText<6> officeCd;
    FixedText<10> policyNo;
    qint32 certNo = 0;
    FixedText<6> renewalCertNo;
    qint32 endorNo = 0;
    qint32 locationNo = 0;  // always 0 for a job of the engine
    FixedText<10> templateTextId;
    qint32 jobNo = -1;      // the stored copy's print job, -1 for none
};

}  // namespace koru
