/*
 * Keeps a risk's cargo commodities in memory, checks their key parts and writes pending changes to
 * the database. Each commodity reports missing key parts to its BrokenRules, which answers through
 * callbacks that become ValidityChanged. A commodity's save state decides whether Save sends a
 * write, a delete or nothing. The collection loads commodities as in step and saves them all
 * within one transaction, putting the states back if it fails.
 */
#include "sections/marine/commodity_rules.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/trace.h"
#include "platform/forms/runtime_error.h"

#include <QVector>

#include <exception>

namespace koru {

namespace {

QString number(qint64 v) { return QString::number(v); }

}  // namespace

// A rule is listed once however often it is broken, so a single call with false clears it. A
// callback runs on every call, not only when validity changes, so listeners may hear the same
// answer repeatedly.
void BrokenRules::RuleBroken(const QString& rule, bool broken) {
    if (broken && !rules_.contains(rule)) rules_ << rule;
    if (!broken) rules_.removeAll(rule);
    if (!rules_.isEmpty()) {
        if (BrokenRule) BrokenRule();
    } else if (NoBrokenRule) {
        NoBrokenRule();
    }
}

QString BrokenRules::GetBrokenRules() const {
    QString out;
    for (const QString& r : rules_) out += r + QStringLiteral("\r\n");
    return out;
}

MarineCargoCommodity::MarineCargoCommodity()
    : endor_no(glEndorNo),
      wip_iter_no(gstrWipIterNo),
      ref_no(gstrRefNo),
      renewal_cert_no(gstrRenewalCertNo),
      cert_no(glCertNo),
      policy_no(gstrPolicyNo),
      pol_iss_off_cd(gstrPolicyIssOffCd),
      src_sys_id(gstrSrcSysID),
      user_id(gstrMainUser) {
    // The callbacks hold this object's address, so it must not move. The collection owns
    // commodities through unique_ptr, and growing its vector moves only the pointers.
    objValid_.BrokenRule = [this] {
        bool valid = false;
        if (ValidityChanged) ValidityChanged(valid);
    };
    objValid_.NoBrokenRule = [this] {
        bool valid = true;
        if (ValidityChanged) ValidityChanged(valid);
    };
    // A new commodity has none of its key parts.
    for (const char* rule : {"sect_obj_no", "risk_obj_no", "commodity_cd"})
        objValid_.RuleBroken(QString::fromLatin1(rule), true);
}

void MarineCargoCommodity::keyPart(qint32& member, qint32 v, const char* rule, const char* property,
                                   const char* message) {
    // The value is stored and the rule updated before any throw: setting 0 leaves the member at 0
    // and the commodity invalid, tells the listeners and then raises the error.
    member = v;
    objValid_.RuleBroken(QString::fromLatin1(rule), v == 0);
    if (v != 0) return;
    const QString source = QStringLiteral("MarineCargoCommodity.") + QLatin1String(property);
    throw RuntimeError(kErrCommodityKeyMissing, source + QStringLiteral(" - ") + QLatin1String(message), source);
}

void MarineCargoCommodity::set_commodity_cd(qint32 v) {
    keyPart(commodity_cd_, v, "commodity_cd", "commodity_cd", "Commodity code is missing.");
}

void MarineCargoCommodity::set_Risk_Obj_no(qint32 v) {
    keyPart(risk_obj_no_, v, "risk_obj_no", "Risk_Obj_no", "Risk object number is missing.");
}

void MarineCargoCommodity::set_Sect_Obj_no(qint32 v) {
    keyPart(sect_obj_no_, v, "sect_obj_no", "Sect_Obj_no", "Section object number is missing.");
}

void MarineCargoCommodity::set_save_state(qint32 n) {
    // A delete asked for while a write is pending cancels both: the state becomes kInStep and Save
    // sends nothing. Any other change simply takes the new state.
    save_state_ = (save_state_ == kToWrite && n == kToDelete) ? qint32(kInStep) : n;
}

// Both procedures take the same key values by position, so their order must not change. The write
// puts the application mode before them and the source system and user after; a commodity in step
// gives an empty command.
QString MarineCargoCommodity::SaveCommand() const {
    // Values 2 to 11 of the record: the key, the object numbers and the code.
    const QStringList key{SqlText(ref_no),          SqlText(wip_iter_no),     SqlText(pol_iss_off_cd), SqlText(policy_no),
                          number(cert_no),       SqlText(renewal_cert_no), number(endor_no),     number(sect_obj_no_),
                          number(risk_obj_no_),  number(commodity_cd_)};
    if (save_state_ == kToWrite)
        return QStringLiteral("Execute cl_cr_tpMarCommW_upd ") +
               (QStringList{SqlText(gstrAppMode)} + key + QStringList{SqlText(src_sys_id), SqlText(user_id)}).join(u',');
    if (save_state_ == kToDelete) return QStringLiteral("Execute cl_cr_tpMarCommW_del ") + key.join(u',');
    return QString();
}

bool MarineCargoCommodity::Save() {
    // Nothing pending counts as success, so commodities in step do not stop a save of the whole
    // collection.
    if (save_state_ != kToWrite && save_state_ != kToDelete) return true;
    if (!SendCommandAccepted(SaveCommand())) return false;
    // Reached only after acceptance; a refused command leaves the change pending.
    save_state_ = kInStep;
    return true;
}

MarineCargoCommodity& MarineCargoCommodities::Add(qint32 sectObjNo, qint32 riskObjNo, qint32 commodityCd,
                                                  const QString& key) {
    auto c = std::make_unique<MarineCargoCommodity>();
    c->set_Sect_Obj_no(sectObjNo);
    c->set_Risk_Obj_no(riskObjNo);
    c->set_commodity_cd(commodityCd);
    // This check and the key setters above throw before anything is stored, so a failed Add leaves
    // the collection unchanged. Empty keys are exempt and may repeat.
    if (!key.isEmpty() && keys_.contains(key))
        throw RuntimeError(457, QStringLiteral("This key is already associated with an element of this collection"));
    items_.push_back(std::move(c));
    // keys_ runs parallel to items_: every element adds an entry, even an empty one, so that one
    // index serves both.
    keys_ << key;
    return *items_.back();
}

MarineCargoCommodity& MarineCargoCommodities::Item(int index) {
    if (index < 1 || index > Count()) throw RuntimeError(9, QStringLiteral("Subscript out of range"));
    return *items_[size_t(index - 1)];
}

MarineCargoCommodity& MarineCargoCommodities::Item(const QString& key) {
    // An empty key finds nothing; searching for it would return the first element added without a
    // key.
    const int i = key.isEmpty() ? -1 : int(keys_.indexOf(key));
    if (i < 0) throw RuntimeError(5, QStringLiteral("Invalid procedure call or argument"));
    return *items_[size_t(i)];
}

void MarineCargoCommodities::Remove(int index) {
    // Called only for its range check, which throws before either list is touched.
    Item(index);
    items_.erase(items_.begin() + (index - 1));
    keys_.removeAt(index - 1);
}

void MarineCargoCommodities::Remove(const QString& key) {
    Item(key);
    // Turns the position from 0 into the index from 1 that the other Remove expects.
    Remove(int(keys_.indexOf(key)) + 1);
}

bool MarineCargoCommodities::LoadSelectedMarineCargoCommodities(qint32 sectObjNo, qint32 riskObjNo) {
    const QString routine = QStringLiteral("MarineCargoCommoditiesLoadSelectedMarineCargoCommodities");
    TraceRoutine(routine, 0);
    bool loaded = true;
    try {
        const QStringList values{SqlText(gstrAppMode),  SqlText(gstrRefNo),         SqlText(gstrWipIterNo),
                                 SqlText(gstrPolicyIssOffCd), SqlText(gstrPolicyNo), number(glCertNo),
                                 SqlText(gstrRenewalCertNo), number(glEndorNo),  number(sectObjNo),
                                 number(riskObjNo)};
        QVector<QStringList> rows;
        if (ReadCommandRows(QStringLiteral("Execute cl_cr_tpMarCommW_sel ") + values.join(u','), &rows)) {
            // Missing or non-numeric cells read as 0, which the key setters refuse by throwing.
            // One such row ends the load with false, and the rows added before it stay in the
            // collection.
            for (const QStringList& r : rows)
                Add(r.value(5).trimmed().toInt(), r.value(6).trimmed().toInt(), r.value(7).trimmed().toInt())
                    .set_save_state(MarineCargoCommodity::kInStep);
        }
    } catch (const std::exception&) {
        loaded = false;
    }
    TraceRoutine(routine, 1);
    return loaded;
}

bool MarineCargoCommodities::SaveWholeCollection() {
    const QString routine = QStringLiteral("MarineCargoCommoditiesSaveWholeCollection");
    TraceRoutine(routine, 0);
    std::vector<qint32> before;
    // Taken beforehand because Save marks each commodity in step as it goes. If the third of three
    // is refused, the first two already look saved and must become pending again for the next
    // attempt.
    for (const auto& c : items_) before.push_back(c->save_state());
    bool saved = false;
    try {
        SaveTransaction unit;
        if (unit.begun()) {
            bool all = true;
            for (const auto& c : items_)
                if (!c->Save()) {
                    all = false;
                    break;
                }
            // Commit is tried only when every commodity was accepted; the first refusal ends the
            // loop, and a transaction that did not begin leaves saved false.
            saved = all && unit.commit();
        }
    } catch (const std::exception&) {
        saved = false;
    }
    // Rolled back: nothing of it is stored, so nothing of it counts as saved.
    if (!saved)
        for (size_t i = 0; i < items_.size(); ++i) items_[i]->restoreState(before[i]);
    TraceRoutine(routine, 1);
    return saved;
}

bool MarineCargoCommodities::Validate_Success() const {
    bool valid = true;
    // IsValid stands first so that every commodity is asked, even after an invalid one. An empty
    // collection is valid.
    for (const auto& c : items_) valid = c->IsValid() && valid;
    return valid;
}

}  // namespace koru
