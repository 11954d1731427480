/*
 * Keeps the producers of a policy in slot order and answers lookups, sums and subsets over them.
 * Add rebuilds the whole order on each accepted producer, so the other methods can simply scan the
 * list from front to back. Methods that return a collection fill a new one directly, past Add's
 * refusals, with the same shared producer objects. Editing a producer found there therefore edits
 * it here too, while removing it there leaves this list alone.
 */
#include "newbusiness/policy_producers.h"

namespace koru {

namespace {

// A main producer code of blanks only counts as empty here, because the setter keeps that text
// untrimmed.
bool isMain(const clsCHNProducer& p) { return p.MainProducer().trimmed().isEmpty(); }

// Units are ten-thousandths: 33.335 rounds to 33.34, which is 333400 units and gives 3334.
qint64 hundredths(Currency value) { return value.round(2, Rounding::HalfAwayFromZero).units() / 100; }

}  // namespace

void clsCHNProducers::Add(const ProducerPtr& producer) {
    if (!producer) return;
    const QString code = producer->ProducerCode().trimmed();
    // The empty check matters: a producer with neither code nor main producer would otherwise look
    // like its own main producer.
    if (!code.isEmpty() && code == producer->MainProducer().trimmed()) return;
    if (producer->ProducerType() == clsCHNProducer::kRelated && HasProducerType(clsCHNProducer::kRelated)) return;
    // Only main producers are compared, so a supervisor carrying a main producer's code is refused
    // too, whatever its slot, while two supervisors may share a code.
    if (IsExisting(producer->ProducerCode())) return;
    items_.push_back(producer);
    std::vector<ProducerPtr> ordered;
    // Within a slot the order of insertion stays: a supervisor added to slot 1 last goes behind
    // the others of slot 1 but ahead of slot 2. Changing a producer's group later moves nothing
    // until the next accepted Add.
    for (qint32 group = 1; group <= 3; ++group)
        for (const ProducerPtr& p : items_)
            if (p->Group() == group && p->ProducerType() != clsCHNProducer::kRelated) ordered.push_back(p);
    // The related producer goes last whatever its group, even one outside 1 to 3.
    for (const ProducerPtr& p : items_)
        if (p->ProducerType() == clsCHNProducer::kRelated) ordered.push_back(p);
    items_ = std::move(ordered);
}

ProducerPtr clsCHNProducers::GetProducer(qint16 index) const {
    if (index < 1 || index > Count()) return nullptr;
    return items_[size_t(index - 1)];
}

ProducerPtr clsCHNProducers::GetProducerByType(qint32 type) const {
    for (const ProducerPtr& p : items_)
        if (p->ProducerType() == type) return p;
    return nullptr;
}

bool clsCHNProducers::HasProducerType(qint32 type) const { return GetProducerByType(type) != nullptr; }

Currency clsCHNProducers::GetCommissionTotal() const {
    Currency sum;
    for (const ProducerPtr& p : items_) sum += p->Commission();
    return sum;
}

Currency clsCHNProducers::GetShareProdTotal() const {
    Currency sum;
    for (const ProducerPtr& p : items_)
        if (p->MainProducer().isEmpty()) sum += p->ShareProd();
    return sum;
}

Currency clsCHNProducers::GetBonusTotal() const {
    Currency sum;
    for (const ProducerPtr& p : items_) sum += p->Bonus();
    return sum;
}

// Rounding before adding can differ from the exact total: three rates of 33.335 give 3 x 3334 =
// 10002 here, but 100.005 in GetCommissionTotal.
qint64 clsCHNProducers::CommissionTotalHundredths() const {
    qint64 sum = 0;
    for (const ProducerPtr& p : items_) sum += hundredths(p->Commission());
    return sum;
}

qint64 clsCHNProducers::ShareProdTotalHundredths() const {
    qint64 sum = 0;
    for (const ProducerPtr& p : items_)
        if (p->MainProducer().isEmpty()) sum += hundredths(p->ShareProd());
    return sum;
}

bool clsCHNProducers::RemoveRelatedProducer(const clsCHNProducer& producer) {
    const QString code = producer.ProducerCode().trimmed();
    // Going backwards keeps the positions still to be visited valid after an erase.
    for (qint16 i = Count(); i >= 1; --i) {
        const clsCHNProducer& p = *items_[size_t(i - 1)];
        if (!p.ProducerCode().isEmpty() && p.MainProducer().trimmed() == code && p.Group() == producer.Group())
            items_.erase(items_.begin() + (i - 1));
    }
    // True even when nothing matched.
    return true;
}

bool clsCHNProducers::Remove(qint16 index) {
    if (index < 1 || index > Count()) return false;
    items_.erase(items_.begin() + (index - 1));
    return true;
}

std::shared_ptr<clsCHNProducers> clsCHNProducers::GetAllRelatedProducer() const {
    auto out = std::make_shared<clsCHNProducers>();
    for (const ProducerPtr& p : items_)
        if (p->ProducerType() == clsCHNProducer::kSupervisor || p->ProducerType() == clsCHNProducer::kRelated)
            out->items_.push_back(p);
    return out;
}

std::shared_ptr<clsCHNProducers> clsCHNProducers::GetRelatedProducers(const clsCHNProducer& producer) const {
    auto out = std::make_shared<clsCHNProducers>();
    for (const ProducerPtr& p : items_)
        if ((p->ProducerType() == clsCHNProducer::kSupervisor || p->ProducerType() == clsCHNProducer::kRelated) &&
            p->MainProducer() == producer.ProducerCode() && p->Group() == producer.Group())
            out->items_.push_back(p);
    return out;
}

std::shared_ptr<clsCHNProducers> clsCHNProducers::GetSupervisors(const QString& mainProducerCode) const {
    auto out = std::make_shared<clsCHNProducers>();
    const QString code = mainProducerCode.trimmed();
    for (const ProducerPtr& p : items_)
        if (p->ProducerType() == clsCHNProducer::kSupervisor && p->MainProducer().trimmed() == code)
            out->items_.push_back(p);
    return out;
}

// The argument is compared with the group, not the type, so the related producer goes only if it
// carries that group.
void clsCHNProducers::RemoveProducerByType(qint32 group) {
    std::erase_if(items_, [group](const ProducerPtr& p) { return p->Group() == group; });
}

bool clsCHNProducers::IsExisting(const QString& code) const {
    const QString key = code.trimmed();
    if (key.isEmpty()) return false;
    for (const ProducerPtr& p : items_)
        if (isMain(*p) && p->ProducerCode().trimmed() == key) return true;
    return false;
}

// An empty collection, or one without main producers, counts as zero commission; dependants'
// commissions are ignored.
bool clsCHNProducers::IsZeroCommission() const {
    Currency sum;
    for (const ProducerPtr& p : items_) {
        if (!isMain(*p)) continue;
        sum += p->Commission();
        if (sum > Currency()) return false;
    }
    return true;
}

}  // namespace koru
