/*
 * Holds the current producer's header values in one place, so that sub-screens can ask for them by
 * key, and names the screens behind the role slots. Before the first SetProducerContext each key
 * gives an empty string.
 */
#include "producers/producer_context.h"

#include "common/globals.h"

namespace koru {

namespace {

// SetProducerContext fills this by position, last name before first. The members share one type,
// so a changed order would compile and mix the values up.
struct ProducerContext {
    QString code, lastName, firstName, type, category, status, branch;
};

ProducerContext& context() {
    static ProducerContext c;
    return c;
}

}  // namespace

void SetProducerContext(const QString& code, const QString& lastName, const QString& firstName, const QString& type,
                        const QString& category, const QString& status, const QString& branch) {
    context() = {code, lastName, firstName, type, category, status, branch};
}

QString GetProducerContext(const QString& key) {
    const ProducerContext& c = context();
    const QString k = key.toUpper();
    if (k == u"PRODCODE") return c.code;
    // "Ana" and "Rojas" give "Ana Rojas"; a first name of blanks gives "Rojas" without a leading
    // blank.
    if (k == u"PRODNAME") return c.firstName.trimmed().isEmpty() ? c.lastName : c.firstName + u' ' + c.lastName;
    if (k == u"PRODTYPE") return c.type;
    if (k == u"PRODCAT") return c.category;
    if (k == u"PRODSTATUS") return c.status;
    if (k == u"PRODBRANCH") return c.branch;
    return QString();
}

void BindGenericForms() {
    gfrmAddressList.set(QStringLiteral("frmAddressA"));
    gfrmProducerSearch.set(QStringLiteral("frmProducerSearchA"));
    gfrmProducerDetail.set(QStringLiteral("frmProducerDetailA"));
    gfrmProducerAgreement.set(QStringLiteral("frmProducerAgreeLicenseDetailA"));
    gfrmClientSearch.set(QStringLiteral("frmClientLookA"));
    gfrmMasterPolicyLink.set(QStringLiteral("frmMasterPolicyLink"));
}

}  // namespace koru
