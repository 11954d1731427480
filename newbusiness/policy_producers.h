#pragma once
// The producers of the policy in work while the general information screen is open: one
// producer with its commission and share, and the ordered collection of them (slot 1, 2 and 3
// each with its dependants, then the one related producer). Plain in-memory objects; the
// collection holds the producers themselves, so a change to one shows wherever it is held.

#include "money/currency.h"

#include <QString>

#include <memory>
#include <vector>

namespace koru {

class clsCHNProducer {
public:
    // 1-3 the main producer of that slot, 4 a supervisor, 5 the related producer.
    enum Type : qint32 { kSlot1 = 1, kSlot2 = 2, kSlot3 = 3, kSupervisor = 4, kRelated = 5 };

    QString ProducerCode() const { return code_; }
    void setProducerCode(const QString& code) { code_ = code.trimmed(); }
    QString ProducerName() const { return name_; }
    void setProducerName(const QString& name) { name_ = name.trimmed(); }
    QString Override() const { return override_; }
    void setOverride(const QString& flag) { override_ = flag.trimmed(); }
    // Percentages, exact to four decimals.
    Currency Commission() const { return commission_; }
    void setCommission(Currency percent) { commission_ = percent; }
    Currency ShareProd() const { return share_; }
    void setShareProd(Currency percent) { share_ = percent; }
    qint32 ProducerType() const { return type_; }
    void setProducerType(qint32 type) { type_ = type; }
    // Empty for a main producer, else its main producer's code (kept as given).
    QString MainProducer() const { return mainProducer_; }
    void setMainProducer(const QString& code) { mainProducer_ = code; }
    Currency Bonus() const { return bonus_; }
    void setBonus(Currency bonus) { bonus_ = bonus; }
    qint32 Group() const { return group_; }
    void setGroup(qint32 slot) { group_ = slot; }

private:
    QString code_, name_, override_, mainProducer_;
    Currency commission_, share_, bonus_;
    qint32 type_ = 0, group_ = 0;
};

using ProducerPtr = std::shared_ptr<clsCHNProducer>;

class clsCHNProducers {
public:
    // Refused without a word: a producer that is its own main producer, a second related
    // producer, a code that is already a main producer's. Then the collection is put in order;
    // a producer of no slot (and not the related one) does not stay.
    void Add(const ProducerPtr& producer);
    qint16 Count() const { return qint16(items_.size()); }
    // From 1; nullptr outside 1 to Count.
    ProducerPtr GetProducer(qint16 index) const;
    ProducerPtr GetProducerByType(qint32 type) const;
    bool HasProducerType(qint32 type) const;
    // Exact sums, as the grid shows them.
    Currency GetCommissionTotal() const;
    Currency GetShareProdTotal() const;  // main producers only
    Currency GetBonusTotal() const;
    // The same totals in hundredths, each rate taken to its hundredth first: what the save
    // compares with 100 (10000), so 33.33 + 33.33 + 33.34 is exactly 100.
    qint64 CommissionTotalHundredths() const;
    qint64 ShareProdTotalHundredths() const;
    // The dependants of that main producer in its group; the producer itself stays.
    bool RemoveRelatedProducer(const clsCHNProducer& producer);
    bool Remove(qint16 index);
    std::shared_ptr<clsCHNProducers> GetAllRelatedProducer() const;
    std::shared_ptr<clsCHNProducers> GetRelatedProducers(const clsCHNProducer& producer) const;
    std::shared_ptr<clsCHNProducers> GetSupervisors(const QString& mainProducerCode) const;
    // Everything of that slot: its main producer, supervisors and related producer.
    void RemoveProducerByType(qint32 group);
    // The collection's own list, not a copy.
    const std::vector<ProducerPtr>& GetAllProducers() const { return items_; }
    // True when a main producer has that code (never for an empty one).
    bool IsExisting(const QString& code) const;
    // True when no main producer has a commission above 0.
    bool IsZeroCommission() const;

private:
    std::vector<ProducerPtr> items_;
};

}  // namespace koru
